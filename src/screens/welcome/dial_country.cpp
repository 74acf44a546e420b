/*
 * Looks up countries by their two-letter code, builds their flags, and fills a drop-down with
 * dialling codes. The option text ties the parts together: one function builds it, the search for
 * the device's region compares against it, and the short caption is cut from it.
 */
#include "screens/welcome/dial_country.h"

#include <algorithm>
#include <array>

#include "device/device_info.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr std::array<std::string_view, 9> kFlagsWithoutDialCode = {"BQ", "BV", "EH", "GG", "GS",
                                                                   "HM", "SJ", "TF", "UM"};

std::optional<DialCountry> FindCountry(const std::string& code) {
  const std::vector<DialCountry> countries = DialCountry::getCountriesEnglish();
  const auto found = std::ranges::find(countries, code, &DialCountry::nameCode);
  // Returned as a copy, because the list searched is local to this call.
  return found == countries.end() ? std::nullopt : std::optional(*found);
}

std::string OptionTextOf(const DialCountry& country) {
  return fmt::format("({}) {} +{}", country.nameCode, country.nameC, country.phoneCode);
}

}  // namespace

DialCountry::DialCountry(std::string_view code, std::string_view dialCode, std::string_view name)
    : nameCode(ToUpperInvariant(code)), phoneCode(dialCode), nameC(name) {}

std::string DialCountry::GetFlagEmoji() const {
  // The listed codes get a flag even when no country with a dialling code is found for them.
  if (!FindCountry(nameCode) && std::ranges::count(kFlagsWithoutDialCode, nameCode) == 0)
    return " ";
  std::string flag;
  // The regional indicator symbols run from U+1F1E6, and differ in their last byte only.
  for (const char letter : nameCode) {
    // BR ends in the bytes A7 and B7, since B is 1 and R is 17 after A. This holds for capitals
    // only, which the constructor ensures; Z gives BF.
    flag += {'\xF0', '\x9F', '\x87', static_cast<char>(0xA6 + letter - 'A')};
  }
  return flag;
}

std::optional<DialCountry> DialCountry::GetCurrentContry() {
  return FindCountry(Service<DeviceInfo>().facts().region);
}

void DialCountry::PopulateDropDown(Dropdown& CCode_DD) {
  std::vector<DropdownOption> options;
  for (const DialCountry& country : getCountriesEnglish())
    options.push_back({OptionTextOf(country)});
  CCode_DD.AddOptions(options);
  CCode_DD.onValueChanged.AddListener(
      &CCode_DD, [&CCode_DD](int) { ShortContryCodeLabel(*CCode_DD.captionText, CCode_DD); });
}

std::optional<int> DialCountry::GetRegionalData(const Dropdown& CCode_DD) {
  const std::optional<DialCountry> country = GetCurrentContry();
  if (!country) return std::nullopt;
  const auto& options = CCode_DD.options();
  // Compares whole texts, so a change to OptionTextOf serves both sides. The result is the
  // position in the drop-down itself, even if other options come before the countries.
  const auto found = std::ranges::find(options, OptionTextOf(*country), &DropdownOption::text);
  if (found == options.end()) return std::nullopt;
  return static_cast<int>(found - options.begin());
}

void DialCountry::SetRegionalDataLabel(Dropdown& CCode_DD) {
  if (const auto index = GetRegionalData(CCode_DD)) CCode_DD.setValue(*index);
  // Runs in either case, so the caption is shortened even when the region has no option.
  ShortContryCodeLabel(*CCode_DD.captionText, CCode_DD);
}

void DialCountry::ShortContryCodeLabel(Text& dropDownLabel, const Dropdown& CCode_DD) {
  if (CCode_DD.options().empty()) return;
  // Only the first and last parts are used, so spaces in a name do no harm: "(GB) United Kingdom
  // +44" becomes "(GB) +44". The option text must therefore begin with the code and end with the
  // number.
  const auto parts = Split(CCode_DD.options()[CCode_DD.value()].text, ' ');
  dropDownLabel.setText(fmt::format("{} {}", parts.front(), parts.back()));
}

}  // namespace VostDigital::TavioStudio
