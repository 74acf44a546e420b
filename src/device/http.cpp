/*
 * Carries out requests as transfers that pass through BeginAnswer, Receive and Finish. Http::Start
 * refuses a malformed request, answers a file address from disk and leaves the rest to Connect.
 * The body collects in memory or, when `saveTo` is set, in a FileWriter that is committed only on
 * success. Send starts a transfer and waits for its end.
 */
#include "device/http.h"

#include <algorithm>

#include <QByteArrayView>

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {
namespace {

constexpr std::string_view kFileScheme = "file://";

// An address may come from the server, so it reaches no file that is not the player's.
void AnswerFromDisk(HttpTransfer& transfer) {
  auto& files = Service<Files>();
  const std::string path = transfer.request().url.substr(kFileScheme.size());
  if (!LiesBelow(path, files.folders().data) && !LiesBelow(path, files.folders().packed)) {
    return transfer.Finish(fmt::format("\"{}\" is not a file of the player.", path));
  }
  const auto bytes = files.Read(path);
  if (!bytes) return transfer.Finish(bytes.error());
  // Takes the same steps as a server's answer, so progress and `saveTo` work for local files too.
  transfer.BeginAnswer(200, bytes->size());
  transfer.Receive(*bytes);
  transfer.Finish();
}

// A line break or a NUL would let a value from outside write the request's next line.
bool BreaksLines(const HttpRequest& request) {
  const auto breaks = [](const std::string& text) {
    // The length is given because a view made from the literal alone would end before the NUL.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
  };
  return breaks(request.url) || std::ranges::any_of(request.headers, breaks, &HttpHeader::value) ||
         std::ranges::any_of(request.form, breaks, &FormSection::contentType);
}

}  // namespace

std::optional<std::string> HttpRequest::header(std::string_view name) const {
  for (const HttpHeader& header : headers) {
    if (QByteArrayView(header.name).compare(name, Qt::CaseInsensitive) == 0) return header.value;
  }
  return std::nullopt;
}

float HttpTransfer::progress() const {
  // A finished success counts as whole even if its length was never announced. Otherwise an
  // unknown length gives 0 and avoids a division by zero, and more bytes than announced still give
  // 1.
  if (done_ && response_.ok()) return 1;
  if (length_ == 0) return 0;
  return std::min(1.0f, static_cast<float>(received_) / static_cast<float>(length_));
}

void HttpTransfer::BeginAnswer(std::int64_t status, std::uint64_t length) {
  response_.status = status;
  length_ = length;
  // A redirect that leads nowhere is no failure of the request, but it is not the file either.
  if (status >= (request_.saveTo.empty() ? 400 : 300)) {
    // No writer is opened here, so the text of an error page goes to the body and never into the
    // file.
    response_.error = fmt::format("The server answered with status {}.", status);
  } else if (!request_.saveTo.empty()) {
    auto writer = Service<Files>().BeginWrite(request_.saveTo);
    // A failure to open is kept here: Receive then returns false and Finish reports it.
    stored_ = writer.status();
    if (writer) file_ = std::move(*writer);
  }
}

bool HttpTransfer::Receive(std::string_view bytes) {
  if (!stored_) return false;
  received_ += bytes.size();
  if (file_) {
    stored_ = file_->Append(bytes);
  } else {
    response_.body += bytes;
  }
  return static_cast<bool>(stored_);
}

void HttpTransfer::Finish(const std::string& error) {
  const std::uint64_t expected = request_.expectedSize;
  // The size has to be checked before Commit, which replaces the old file. If 900 of 1000 expected
  // bytes came, the old file stays.
  if (file_ && stored_ && error.empty() && expected != 0 && received_ != expected) {
    stored_ = {fmt::format("{} bytes came in place of {}.", received_, expected)};
  }
  if (file_ && stored_ && error.empty()) stored_ = file_->Commit();
  file_.reset();
  // A storage failure takes precedence over the error passed in. Status and body are dropped with
  // the old response.
  if (!stored_ || !error.empty()) response_ = {.error = stored_ ? error : stored_.error};
  // The transfer counts as done only in a later frame, even when it is refused or read from disk
  // at once. The Ref covers a transfer that is destroyed before then.
  Service<FrameLoop>().Post([self = Ref(this)] {
    if (self) self->done_ = true;
  });
}

Task<HttpResponse> Http::Send(HttpRequest request) {
  const auto transfer = Start(std::move(request));
  co_await WaitUntil([&transfer] { return transfer->isDone(); });
  // The transfer belongs to this routine alone, so its response can be moved out.
  co_return std::move(transfer->response_);
}

std::unique_ptr<HttpTransfer> Http::Start(HttpRequest request) {
  auto transfer = std::make_unique<HttpTransfer>(std::move(request));
  if (BreaksLines(transfer->request())) {
    transfer->Finish("The request has a control character in its address or a header.");
  } else if (transfer->request().url.starts_with(kFileScheme)) {
    AnswerFromDisk(*transfer);
  } else {
    transfer->connection_ = Connect(*transfer);
  }
  return transfer;
}

}  // namespace VostDigital
