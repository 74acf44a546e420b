/*
 * Applies a group's opacity to its item and reports changes to the listeners in its subtree, which
 * can then ask AllowInteraction.
 */
#include "engine/graphics/canvas_group.h"

#include <QQuickItem>

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(CanvasGroup) {
  REFLECT_PROPERTY(alpha, setAlpha);
  REFLECT_PROPERTY(interactable, setInteractable);
  REFLECT_FIELD(blocksRaycasts);
}

// Climbs by visualParent() until an enabled group forbids interaction or the top is reached.
// Disabled groups are passed over, and an object without groups is allowed.
bool CanvasGroup::AllowInteraction(const SceneObject& object) {
  const auto* group = object.GetComponent<CanvasGroup>();
  if (group && group->enabled() && !group->interactable_) return false;
  return !object.visualParent() || AllowInteraction(*object.visualParent());
}

void CanvasGroup::setAlpha(float alpha) {
  if (std::exchange(alpha_, Clamp01(alpha)) != alpha) sceneObject().MarkChanged();
}

void CanvasGroup::setInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) Announce();
}

void CanvasGroup::Announce() {
  sceneObject().MarkChanged();
  // Listeners under an inactive object are not told; OnEnable announces again later.
  if (!sceneObject().activeInHierarchy()) return;
  for (auto* listener : sceneObject().GetComponentsInChildren<CanvasGroupListener>()) {
    listener->OnCanvasGroupChanged();
  }
}

void CanvasGroup::Draw(QQuickItem& item) {
  if (enabled()) item.setOpacity(alpha_);
}

}  // namespace VostDigital
