/*
 * Raises one of two events at the end of a frame, depending on whether the list object has an
 * active child.
 */
#include "uiext/controls/shown_rows.h"

#include <algorithm>

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(ShownRows) {
  REFLECT_FIELD(rows);
  REFLECT_FIELD(OnRows);
  REFLECT_FIELD(OnEmpty);
  REFLECT_OPERATION(Check);
}

void ShownRows::Check() {
  if (isActiveAndEnabled() && rows && !check_.isRunning()) check_ = StartRoutine(CheckCoroutine());
}

Routine ShownRows::CheckCoroutine() {
  co_await WaitForEndOfFrame();
  if (!rows) co_return;
  // A list without children also counts as empty. Only each row's own switch matters, not whether
  // its parents are active.
  const bool any = std::ranges::any_of(rows->children(),
                                       [](const SceneObject* row) { return row->activeSelf(); });
  (any ? OnRows : OnEmpty).Invoke();
}

}  // namespace VostDigital::Libs::UIExtensions
