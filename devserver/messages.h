#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VostDigital::Dev {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct FormPart {
  std::string name, content, filename, contentType;
  bool operator==(const FormPart&) const = default;
};

// A request as it came over the wire.
struct Request {
  std::string verb;
  // Still percent-encoded.
  std::string path;
  // In the order sent, the empty ones too.
  Headers headers;
  // A multipart body is in `form` instead.
  std::string body;
  std::vector<FormPart> form;

  // "GET /tavio/player/ping"
  std::string line() const { return verb + ' ' + path; }
  // Empty when there is none.
  std::string Header(std::string_view name) const;
  FormPart Part(std::string_view name) const;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=UTF-8";
  Headers headers;
};

}  // namespace VostDigital::Dev
