// The texts of typed values in pages and preferences. A text that reads as a value must write back
// as a text that reads as the same value: what is saved again and again may not drift.
#include "foundation/values/serialization_manager.h"
#include "support/fuzz_runtime.h"

namespace VostDigital::TavioStudio {
namespace {

std::vector<const ValueType*> TextTypes() {
  SerializationManager::DeclareEnumeration("VostDigital.Fuzz.Kind");
  std::vector<const ValueType*> types{SerializationManager::TryGetType("VostDigital.Fuzz.Kind")};
  for (const SerializationManager::SupportedType& entry :
       SerializationManager::GetSupportedTypes()) {
    if (!entry.isBinary) types.push_back(entry.type);
  }
  return types;
}

std::optional<std::string> RoundTrip(const std::string& text, const ValueType& type) {
  try {
    const Value value = SerializationManager::DeserializeValue(text, type.name);
    if (value.empty()) return std::nullopt;
    return SerializationManager::SerializeValue(value, &type);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Fuzz::FuzzRuntime::Get();
  static const std::vector<const ValueType*> types = TextTypes();
  const ValueType& type = *types[data[0] % types.size()];
  const std::string text(Fuzz::BytesOf(data + 1, size - 1));

  const auto written = RoundTrip(text, type);
  if (!written) return 0;
  const auto again = RoundTrip(*written, type);
  Fuzz::Require(again.has_value(), "a written text reads back");
  Fuzz::Require(*again == *written, "a value keeps its text when it is saved again");
  return 0;
}

}  // namespace VostDigital::TavioStudio
