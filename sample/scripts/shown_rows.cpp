/*
 * Raises one of two events by whether `rows` has an active child.
 */
#include "sample/scripts/shown_rows.h"

#include <algorithm>

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(ShownRows) {
  REFLECT_FIELD(rows);
  REFLECT_FIELD(OnRows);
  REFLECT_FIELD(OnEmpty);
  REFLECT_OPERATION(Check);
}

void ShownRows::Check() const {
  const auto& children = rows->children();
  // Each row's own switch is read, not its parents'. A list without children counts as empty.
  const bool any =
      std::ranges::any_of(children, [](const SceneObject* row) { return row->activeSelf(); });
  (any ? OnRows : OnEmpty).Invoke();
}

}  // namespace VostDigital::TavioStudio::Sample
