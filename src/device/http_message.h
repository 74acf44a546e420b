#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VostDigital {

struct HttpHeader {
  std::string name, value;
  bool operator==(const HttpHeader&) const = default;
};

// One section of a multipart form.
struct FormSection {
  std::string name, data;
  // None for a text section.
  std::optional<std::string> fileName;
  std::string contentType = "text/plain";
  bool operator==(const FormSection&) const = default;
};

struct HttpRequest {
  std::string method = "GET";
  // "http://" or "https://", or "file://" and the plain path of a file in the data folder or the
  // packed folder.
  std::string url;
  // Sent in this order, those with an empty value too. Only what the protocol needs is added.
  std::vector<HttpHeader> headers;
  std::string body;
  // When it has sections, they are the body, as multipart/form-data.
  std::vector<FormSection> form;
  // When set, a successful answer is streamed to this path of Files and not kept in memory. The
  // file appears only when it is whole.
  std::string saveTo;
  // The bytes that a saved answer must have, when it is known: a page of a captive network or of
  // an error, sent with status 200, is not taken for the file.
  std::uint64_t expectedSize = 0;

  // Blind to the case of the name.
  std::optional<std::string> header(std::string_view name) const;
};

struct HttpResponse {
  // 0 when no whole answer came: no connection, a cut or silent one, a missing local file, or a
  // file that could not be saved. A local file that was read gives 200.
  std::int64_t status = 0;
  // The server's words, for a status of 400 and above too. Empty for status 0.
  std::string body;
  // Empty exactly when a whole answer came with a status below 400.
  std::string error;

  bool ok() const { return error.empty(); }
};

}  // namespace VostDigital
