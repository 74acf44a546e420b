#pragma once

#include <QImage>
#include <QQuickWindow>

#include "engine/graphics/stage.h"
#include "support/engine_test.h"

namespace VostDigital {

// Draws scenes with the real renderer, into a white window of 200 by 200 pixels.
class WindowTest : public EngineTest {
 protected:
  // `children` is a YAML list, in flow style, of the objects on the canvas.
  void Show(const std::string& children) {
    Service<Stage>().Resize({200, 200});
    LoadScene("[{name: Canvas, Canvas: {}, children: " + children + "}]");
    Grab();
  }

  void Grab() {
    Settle();
    picture = Service<Stage>().window().grabWindow();
    ASSERT_EQ(picture.size(), QSize(200, 200));
  }

  // From the bottom left, as the engine counts.
  QColor At(int x, int y) const { return picture.pixelColor(x, 199 - y); }

  QImage picture;
};

MATCHER_P3(IsAbout, red, green, blue, "") {
  *result_listener << "which is " << arg.name().toStdString();
  constexpr int kTolerance = 6;
  return std::abs(arg.red() - red) <= kTolerance && std::abs(arg.green() - green) <= kTolerance &&
         std::abs(arg.blue() - blue) <= kTolerance;
}

}  // namespace VostDigital
