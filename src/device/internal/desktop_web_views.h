#pragma once

#include "device/web_views.h"

namespace VostDigital {

// Qt's web engine, whose QML module is loaded when the first view is made, so that a program
// without a web page never starts it. Views lie over the stage's window.
class DesktopWebViews final : public WebViews {
 public:
  std::unique_ptr<NativeWebView> Create() override;
};

}  // namespace VostDigital
