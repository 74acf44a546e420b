#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/date_time.h"

namespace VostDigital::TavioStudio {

// A language's rules for ordering and capitalising texts. Cheap to copy, but not to make.
class Culture {
 public:
  // The invariant culture.
  Culture();
  // By a name such as "pt-BR"; none for a language that is not known.
  static std::optional<Culture> Find(std::string_view name);
  // That of the device's language and region, or else the invariant one.
  static const Culture& Device();

  // Empty for the invariant culture.
  const std::string& name() const;

  // Negative, zero or positive. Accents and case decide only between otherwise equal texts.
  int Compare(std::string_view first, std::string_view second) const;
  // Each word begins with a capital and goes on in lower case, unless it is all in capitals.
  std::string ToTitleCase(std::string_view text) const;
  // A date with its time of day, as a reader of this language expects it ("Jan 17, 2027, 12:00 PM",
  // "17 de jan. de 2027 12:00"). The reading is shown as it is: convert it to local time first.
  std::string FormatDateAndTime(DateTime reading) const;

 private:
  struct Rules;
  explicit Culture(std::string_view name);

  std::shared_ptr<const Rules> rules_;
};

}  // namespace VostDigital::TavioStudio
