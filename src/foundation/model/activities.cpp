#include "foundation/model/activities.h"

#include "foundation/text/base64.h"

namespace VostDigital::TavioStudio {

std::string ActivityItemAnswerFileData::data() const { return FromBase64(cache); }

void ActivityItemAnswerFileData::setData(std::string_view bytes) { cache = ToBase64(bytes); }

TimeSpan ActivityAnswer::timeLeft() const {
  return dateLimiteAsDateTime().ToUniversalTime() - DateTime::UtcNow();
}

void ActivityCollection::SettleKinds() {
  for (const auto& attempt : collection) {
    for (const auto& item : attempt->activityItemAnswers) {
      if (const auto kind = item->kind(); kind != ItemAnswerKind::Plain) item->setKind(kind);
    }
  }
}

}  // namespace VostDigital::TavioStudio
