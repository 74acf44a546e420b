/*
 * Works on the answers within activity attempts: it picks and settles their kinds, finds the one
 * for a page, and converts what is stored as text, such as Base64 attachments and date limits.
 */
#include "foundation/model/activities.h"

#include "foundation/text/base64.h"

namespace VostDigital::TavioStudio {

ItemAnswerKind AnswerKindOf(PageKind page) {
  switch (page) {
    case PageKind::Quiz:
      return ItemAnswerKind::Quiz;
    case PageKind::Essay:
      return ItemAnswerKind::Essay;
    case PageKind::TrueFalse:
      return ItemAnswerKind::TrueFalse;
    case PageKind::Survey:
      return ItemAnswerKind::Survey;
    // Any page kind without a case above takes a plain answer.
    default:
      return ItemAnswerKind::Plain;
  }
}

std::string ActivityItemAnswerFileData::data() const { return FromBase64(cache); }

void ActivityItemAnswerFileData::setData(std::string_view bytes) { cache = ToBase64(bytes); }

TimeSpan ActivityAnswer::timeLeft() const {
  // The limit is brought to UTC because it is set against UtcNow.
  return dateLimiteAsDateTime().ToUniversalTime() - DateTime::UtcNow();
}

std::shared_ptr<ActivityItemAnswer> ActivityAnswer::FindItemAnswer(std::uint64_t pageId) const {
  for (const auto& item : activityItemAnswers) {
    // The first match wins, and the caller shares the answer with the attempt.
    if (item->pageData.id == pageId) return item;
  }
  return nullptr;
}

void ActivityCollection::SettleKinds() {
  for (const auto& attempt : collection) {
    for (const auto& item : attempt->activityItemAnswers) {
      // An unknown text also counts as Plain, so writing Plain back would erase it; such texts are
      // left alone.
      if (const auto kind = item->kind(); kind != ItemAnswerKind::Plain) item->setKind(kind);
    }
  }
}

}  // namespace VostDigital::TavioStudio
