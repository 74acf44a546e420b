#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/dropdown.h"

namespace VostDigital::TavioStudio {

// A country with its international dialling code, and the drop-down to choose one from.
struct DialCountry {
  static constexpr std::int32_t DEFAULT_FLAG_RES = -99;

  // Two capitals, digits without the plus sign, and the English name.
  std::string nameCode, phoneCode, nameC;

  DialCountry() = default;
  DialCountry(std::string_view code, std::string_view dialCode, std::string_view name);

  const std::string& GetNameCode() const { return nameCode; }
  // A space for a code that has no flag.
  std::string GetFlagEmoji() const;

  static std::vector<DialCountry> getCountriesEnglish();
  // That of the device's region.
  static std::optional<DialCountry> GetCurrentContry();

  // Adds options such as "(BR) Brazil +55". The caption shows the chosen one as "(BR) +55".
  static void PopulateDropDown(Dropdown& CCode_DD);
  // The index of the option for the device's region.
  static std::optional<int> GetRegionalData(const Dropdown& CCode_DD);
  // Chooses that option, if there is one.
  static void SetRegionalDataLabel(Dropdown& CCode_DD);
  static void ShortContryCodeLabel(Text& dropDownLabel, const Dropdown& CCode_DD);
};

}  // namespace VostDigital::TavioStudio
