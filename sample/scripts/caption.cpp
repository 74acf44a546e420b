/*
 * Turns keys and numbers into UI texts for the Text on the same object. The Show methods go
 * through Put, which blanks the other captions of the group before it writes; Clear writes
 * directly and so leaves the group alone.
 */
#include "sample/scripts/caption.h"

#include <cmath>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(Caption) {
  REFLECT_FIELD(key);
  REFLECT_FIELD(scale);
  REFLECT_FIELD(noneKey);
  REFLECT_FIELD(group);
  REFLECT_OPERATION(Show);
  REFLECT_OPERATION(ShowNumber);
  REFLECT_OPERATION(ShowChoice);
  REFLECT_OPERATION(Clear);
}

void Caption::Show(const std::string& textKey) const { Put(AppState::GetI18n(textKey)); }

void Caption::ShowNumber(double number) const {
  // Without a `noneKey`, a NaN goes on to be formatted like a number.
  if (std::isnan(number) && !noneKey.empty()) return Put(AppState::GetI18n(noneKey));
  // With a `scale` of 100, 0.756 becomes 75.6 and is shown as "76".
  const std::string rounded = fmt::format("{:.0f}", number * scale);
  Put(fmt::format(fmt::runtime(AppState::GetI18n(key)), rounded));
}

void Caption::ShowChoice(double number) const {
  const std::string choice = fmt::format("{}.{:.0f}", key, number);
  // A table that lacks a key gives the key.
  std::string words = AppState::GetI18n(choice);
  // With the key "kind" and the number 2, "kind.2" is looked up; if that comes back unchanged, the
  // text of "kind" is shown.
  Put(words == choice ? AppState::GetI18n(key) : std::move(words));
}

void Caption::Clear() const { Write(" "); }

void Caption::Put(std::string words) const {
  if (!group.empty()) {
    // Inactive captions are searched too, or one that is hidden now could show its old text later.
    for (const Caption* other :
         Service<SceneManager>().FindComponents<Caption>(Inactive::Include)) {
      if (other != this && other->group == group) other->Write(" ");
    }
  }
  Write(std::move(words));
}

void Caption::Write(std::string words) const {
  if (auto* text = sceneObject().GetComponent<Text>()) text->setText(std::move(words));
}

}  // namespace VostDigital::TavioStudio::Sample
