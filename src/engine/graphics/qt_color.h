/*
 * Converts an engine colour to Qt's by way of its 8-bit channels.
 */
#pragma once

#include <QColor>

#include "engine/values/color.h"

namespace VostDigital {

inline QColor ToQColor(Color color) {
  const Color32 bytes = ToColor32(color);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace VostDigital
