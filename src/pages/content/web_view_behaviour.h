#pragma once

#include <string>

#include "engine/scene/component.h"
#include "uiext/views/in_app_web_view.h"

namespace VostDigital::TavioStudio {

// Drives the web view on its object for a page: applies the scene's settings, opens and shows an
// address, keeps the view over its rectangle after the screen turns, and takes the back key for as
// long as it lives. Back goes back in the page's history and, at its start, in the app's.
class WebViewBehaviour : public Component {
  REFLECTED(WebViewBehaviour, Component)

 public:
  // What OpenWebView without an address and OpenBrowser open.
  std::string url;
  Ref<SceneObject> referenceRectTransform;
  bool allowFileAccessFromFileURLs = false, openLinksInExternalBrowser = false, zoomEnabled = false,
       contextMenuEnabled = false, backButtonEnabled = false, showSpinnerWhileLoading = false;
  bool openWebViewOnStart = false;

  void OpenWebView() { OpenWebView(url); }
  void OpenWebView(std::string address);
  // See NativeWebView::LoadDocument; shown as OpenWebView shows an address.
  void OpenDocument(const std::string& html);
  // In the system's browser, outside the app.
  void OpenBrowser();
  void CloseWebView();
  void GoBack();
  // These two log an exception instead of passing it on.
  void TryGoBackInHistory();
  void TryLockBackLocation(bool lock);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Null, with an error in the log, when the view is gone.
  Libs::UIExtensions::InAppWebView* RequireView(std::string_view operation);
  Routine RelayOutAfterTurning();

  Ref<Libs::UIExtensions::InAppWebView> webView_;
};

}  // namespace VostDigital::TavioStudio
