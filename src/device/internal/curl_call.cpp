#include "device/internal/curl_call.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace VostDigital {

CurlCall::CurlCall(HttpTransfer& transfer)
    : transfer_(transfer), lastHeard_(Clock::Current().Uptime()) {
  const HttpRequest& request = transfer.request();
  Set(CURLOPT_URL, request.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  // libcurl verifies certificates, and drops "Authorization" when a redirect changes the scheme,
  // the host or the port, unless it is told otherwise.
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, 32L);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Aborting must not wait for a name look-up that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  if (!request.saveTo.empty()) Set(CURLOPT_BUFFERSIZE, 128L << 10);

  Set(CURLOPT_ERRORBUFFER, error_.data());
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
  Set(CURLOPT_XFERINFODATA, this);
  Set(CURLOPT_NOPROGRESS, 0L);

  SetBody(request);
  SetHeaders(request);
}

CurlCall::~CurlCall() {
  curl_easy_cleanup(handle_);
  curl_mime_free(form_);
  curl_slist_free_all(headers_);
}

void CurlCall::Finish(CURLcode result) {
  if (result != CURLE_OK) return Fail(error_[0] ? error_.data() : curl_easy_strerror(result));
  BeginAnswer();
  transfer_.Finish();
}

void CurlCall::SetBody(const HttpRequest& request) {
  if (!request.form.empty()) {
    form_ = curl_mime_init(handle_);
    for (const FormSection& section : request.form) {
      curl_mimepart* part = curl_mime_addpart(form_);
      curl_mime_name(part, section.name.c_str());
      curl_mime_data(part, section.data.data(), section.data.size());
      curl_mime_type(part, section.contentType.c_str());
      if (section.fileName) curl_mime_filename(part, section.fileName->c_str());
    }
    Set(CURLOPT_MIMEPOST, form_);
  } else if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_POSTFIELDS, request.body.data());
  }

  if (request.method != "GET" && request.method != "POST") {
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  // A redirect would otherwise drop the body, and the answer would pass for its receipt.
  Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
}

void CurlCall::SetHeaders(const HttpRequest& request) {
  // To libcurl "Name;" is an empty header, and "Name:" takes one of its own away.
  const auto add = [this](const std::string& line) {
    headers_ = curl_slist_append(headers_, line.c_str());
  };
  for (const auto& [name, value] : request.headers) {
    add(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
  }
  if (!request.header("Accept")) add("Accept:");
  add("Expect:");
  Set(CURLOPT_HTTPHEADER, headers_);
}

void CurlCall::BeginAnswer() {
  if (std::exchange(answering_, true)) return;
  long status = 0;
  curl_off_t length = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  transfer_.BeginAnswer(status, std::max<curl_off_t>(length, 0));
}

std::size_t CurlCall::OnHeader(char*, std::size_t size, std::size_t count, void* self) {
  static_cast<CurlCall*>(self)->lastHeard_ = Clock::Current().Uptime();
  return size * count;
}

std::size_t CurlCall::OnBody(char* bytes, std::size_t size, std::size_t count, void* self) {
  auto& call = *static_cast<CurlCall*>(self);
  call.BeginAnswer();
  return call.transfer_.Receive({bytes, size * count}) ? size * count : CURL_WRITEFUNC_ERROR;
}

int CurlCall::OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto& call = *static_cast<CurlCall*>(self);
  if (std::exchange(call.moved_, received + sent) != received + sent) {
    call.lastHeard_ = Clock::Current().Uptime();
  }
  return 0;
}

}  // namespace VostDigital
