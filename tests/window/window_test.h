#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <fmt/format.h>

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

  // Steps frames as the real clock goes, for real decoders and views that work beside the frame
  // loop, until `done` holds or a minute has passed.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer frame;
    frame.start();
    for (const QDeadlineTimer limit(60'000); !done();
         Step(static_cast<double>(frame.restart()) / 1000)) {
      if (limit.hasExpired()) return false;
      QEventLoop pause;
      QTimer::singleShot(10, &pause, &QEventLoop::quit);
      pause.exec();
    }
    return true;
  }

  // From the bottom left, as the engine counts.
  QColor At(int x, int y) const { return picture.pixelColor(x, 199 - y); }

  QImage picture;
};

MATCHER_P3(IsAbout, red, green, blue,
           fmt::format("{} about rgb({}, {}, {})", negation ? "isn't" : "is", red, green, blue)) {
  *result_listener << "which is " << arg.name().toStdString();
  constexpr int kTolerance = 6;
  return std::abs(arg.red() - red) <= kTolerance && std::abs(arg.green() - green) <= kTolerance &&
         std::abs(arg.blue() - blue) <= kTolerance;
}

}  // namespace VostDigital
