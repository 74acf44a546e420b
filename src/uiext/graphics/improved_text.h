#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/text.h"
#include "engine/values/date_time.h"

namespace VostDigital::Libs::UIExtensions {

// A text that events of any plain type can set. The forms are the same in every language.
class ImprovedText : public Text {
  REFLECTED(ImprovedText, Text)

 public:
  // 00:05, 01:02:03, -00:05
  void SetFromTimeSpan(TimeSpan value);
  // 04/03/2021 05:06:07, and its halves. The time zone is left as it is.
  void SetFromDateTime(DateTime value);
  void SetFromDateTime_Date(DateTime value);
  void SetFromDateTime_Time(DateTime value);
  void SetFromInt(std::int32_t value) { SetFromLong(value); }
  void SetFromLong(std::int64_t value) { setText(std::to_string(value)); }
  void SetFromFloat(float value);
  void SetFromDouble(double value);
  void SetFromBool(bool value) { setText(value ? "true" : "false"); }
  void SetColor(const std::string& htmlColor) { setColor(RequireHtmlColor(htmlColor)); }
};

}  // namespace VostDigital::Libs::UIExtensions
