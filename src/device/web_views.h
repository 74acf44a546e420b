#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/values/rect.h"

namespace VostDigital {

// What a page in the view may do. All is refused unless it is switched on.
struct WebViewSettings {
  // A page from a local file may read other local files.
  bool allowFileAccessFromFileURLs = false;
  // A link that is followed goes to the system's browser instead.
  bool openLinksInExternalBrowser = false;
  bool zoomEnabled = false;
  bool contextMenuEnabled = false;
  // The view itself takes the device's back key, going back in the page's history.
  bool backButtonEnabled = false;
  bool showSpinnerWhileLoading = false;
};

// A browser view drawn over the whole app, with input of its own. It is hidden until shown, and
// destroying it removes it. Its notifications arrive inside a frame.
class NativeWebView : public Object {
 public:
  // The screen turned. The view keeps its frame until it is given another.
  Event<> orientationChanged;
  // Key codes of the device that reached the view while it had the focus; 4 is the back key.
  Event<int> keyCodeReceived;
  // A page could not be loaded; the view shows its own notice instead.
  Event<const std::string&> loadFailed;
  // A page was loaded, of the address or the document last given.
  Event<> loadSucceeded;
  // The page asks to close the view. Without an answer of yes it stays.
  std::function<bool()> mayClose;
  // The page went to an address of a scheme that was added: the view stays where it was.
  Event<const std::string&> schemeNavigated;

  virtual void Configure(const WebViewSettings& settings) = 0;
  // In world coordinates: pixels from the screen's bottom-left corner.
  virtual void SetFrame(Rect frame) = 0;
  // An address over 2 MiB shows nothing, and reports no failure.
  virtual void Load(const std::string& address) = 0;
  // An HTML document of any size, in the charset that it names, else UTF-8. It is shown as one of
  // its own, with an origin that no other page shares: it reads no local file, and its relative
  // links lead nowhere.
  virtual void LoadDocument(const std::string& html) = 0;
  // Over that many seconds. Without a fade it appears at once.
  virtual void Show(bool fade, double seconds) = 0;
  virtual void Hide() = 0;
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;
  virtual void ClearCache() = 0;
  // Lower case, without the colon.
  virtual void AddUrlScheme(const std::string& scheme) = 0;
  virtual void RemoveUrlScheme(const std::string& scheme) = 0;
};

class WebViews {
 public:
  virtual ~WebViews() = default;

  // Throws std::runtime_error when the device has no browser to offer.
  virtual std::unique_ptr<NativeWebView> Create() = 0;
};

}  // namespace VostDigital
