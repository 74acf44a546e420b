#include "devserver/messages.h"

#include <algorithm>

#include "devserver/internal/text.h"

namespace VostDigital::Dev {

std::string Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (Lower(key) == Lower(name)) return value;
  }
  return {};
}

FormPart Request::Part(std::string_view name) const {
  const auto part = std::ranges::find(form, name, &FormPart::name);
  return part == form.end() ? FormPart() : *part;
}

}  // namespace VostDigital::Dev
