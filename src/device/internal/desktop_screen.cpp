/*
 * Reports the dots per inch of the screen that holds the stage's window, or 0 without a screen or
 * a finite figure.
 */
#include "device/internal/desktop_screen.h"

#include <cmath>

#include <QQuickWindow>
#include <QScreen>

#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {

float DesktopScreen::density() const {
  const QScreen* screen = Service<Stage>().window().screen();
  const double density = screen ? screen->physicalDotsPerInch() : 0;
  return std::isfinite(density) ? static_cast<float>(density) : 0;
}

}  // namespace VostDigital
