/*
 * Records a template object as done with ProgressManager and looks up whether it has been. Both
 * methods first pass RequireProgressItem, which logs a warning and stops them for an object that
 * isn't notified as a progress item.
 */
#include "pages/objects/template_object_behaviour.h"

#include <algorithm>

#include "engine/reflection/reflect.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

bool RequireProgressItem(const TemplateObjectBehaviour& object, std::string_view verb) {
  if (object.notifyAsProgressItem) return true;
  Log::Write(LogLevel::Warning,
             fmt::format("Will not {} object progress item because the template object is not "
                         "notified as a progress item.",
                         verb),
             &object);
  return false;
}

}  // namespace

REFLECT(TemplateObjectBehaviour) {
  REFLECT_FIELD(internalRef);
  REFLECT_FIELD(notifyAsProgressItem);
  REFLECT_OPERATION(SetProgressDone);
}

void TemplateObjectBehaviour::SetProgressDone() {
  if (RequireProgressItem(*this, "add")) ProgressManager::AddProgressObjectItem(pageObjectId);
}

// There are three answers: none for an object that isn't a progress item, false for one not yet in
// the collection, and true once its pageObjectId is found there.
std::optional<bool> TemplateObjectBehaviour::GetProgressDone() const {
  if (!RequireProgressItem(*this, "get")) return std::nullopt;
  const auto& items = ProgressManager::progressObjectCollection().collection;
  return std::ranges::find(items, pageObjectId, &ProgressObjectItem::pageObjectId) != items.end();
}

}  // namespace VostDigital::TavioStudio
