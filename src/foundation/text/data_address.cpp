/*
 * Builds data addresses: "text/plain" with the bytes "Hi" gives "data:text/plain;base64,SGk=".
 */
#include "foundation/text/data_address.h"

#include <fmt/format.h>

#include "foundation/text/base64.h"

namespace VostDigital::TavioStudio {

std::string ToDataAddress(std::string_view mimeType, std::string_view bytes) {
  return fmt::format("data:{};base64,{}", mimeType, ToBase64(bytes));
}

}  // namespace VostDigital::TavioStudio
