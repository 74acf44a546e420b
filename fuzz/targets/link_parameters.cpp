// The parameters of a link from a page, which stand in for template preferences of the same name:
// a name, a NUL, then the parameters. What is found is converted as a stored preference would be.
#include "prefs/link_parameters.h"

#include "device/url_text.h"
#include "foundation/values/serialization_manager.h"
#include "support/fuzz_runtime.h"

namespace VostDigital::TavioStudio {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FuzzRuntime::Get();
  const std::string_view input = Fuzz::BytesOf(data, size);
  const std::size_t end = input.find('\0');
  if (end == std::string_view::npos) return 0;
  const std::string_view key = input.substr(0, end), parameters = input.substr(end + 1);

  const auto found = LinkParameter(parameters, key);
  if (!found) return 0;
  const std::string unescaped = UnescapeUrl(parameters);
  Fuzz::Require(unescaped.find(std::string(key) + '=' + *found) != std::string::npos,
                "a parameter's value is what follows its name");
  for (const char* type : {"System.String", "System.Int32", "System.Single", "System.Boolean"}) {
    Fuzz::Throws<FormatError>(
        [&] { static_cast<void>(SerializationManager::DeserializeValue(*found, type)); });
  }
  return 0;
}

}  // namespace VostDigital::TavioStudio
