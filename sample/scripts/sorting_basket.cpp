/*
 * Judges a dropped panel by its object's name, sends it back if `accepts` lacks that name, and
 * raises OnSaid with a translated sentence.
 */
#include "sample/scripts/sorting_basket.h"

#include <fmt/format.h>

#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

bool Names(const std::string& names, const std::string& name) {
  for (const std::string_view named : Split(names, ',')) {
    // Spaces around a name do not count, so "red, blue" accepts "blue"; case does, and "Blue" is
    // turned away.
    if (Trim(named) == name) return true;
  }
  return false;
}

std::string WordOf(const SceneObject& panel) {
  const auto* label = panel.GetComponentInChildren<Text>();
  // A panel without a text goes by its object's name.
  return label ? label->text() : panel.name();
}

}  // namespace

REFLECT(SortingBasket) {
  REFLECT_FIELD(accepts);
  REFLECT_FIELD(rightKey);
  REFLECT_FIELD(wrongKey);
  REFLECT_FIELD(OnSaid);
  REFLECT_OPERATION(Check);
}

void SortingBasket::Check(Libs::UIExtensions::DragPanelBehaviour* panel) const {
  // Without a panel nothing is said.
  if (!panel) return;
  const bool belongs = Names(accepts, panel->sceneObject().name());
  // The drop has made it a child here; this takes it back before the drag ends.
  if (!belongs) panel->ResetPositionToStart();
  OnSaid.Invoke(fmt::format(fmt::runtime(AppState::GetI18n(belongs ? rightKey : wrongKey)),
                            WordOf(panel->sceneObject())));
}

}  // namespace VostDigital::TavioStudio::Sample
