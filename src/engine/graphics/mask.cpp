/*
 * Clips the object's item while the mask is enabled, and lifts the clip when drawn disabled.
 */
#include "engine/graphics/mask.h"

#include <QQuickItem>

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Mask) {}

void Mask::Draw(QQuickItem& item) { item.setClip(enabled()); }

}  // namespace VostDigital
