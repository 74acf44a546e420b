#pragma once

#include <string>

#include "device/web_views.h"

namespace VostDigital {

// Qt's web engine, whose QML module is loaded when the first view is made, so that a program
// without a web page never starts it. Views lie over the stage's window. The engine keeps its
// cookies, storage and cache in `storageFolder`, which it makes.
class DesktopWebViews final : public WebViews {
 public:
  explicit DesktopWebViews(std::string storageFolder);

  std::unique_ptr<NativeWebView> Create() override;

 private:
  std::string storageFolder_;
};

}  // namespace VostDigital
