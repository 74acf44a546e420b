#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/deep_links.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace VostDigital {
class NativeWebView;
}  // namespace VostDigital

namespace VostDigital::Libs::UIExtensions {

// A browser view of the device, drawn over the app where `referenceRectTransform` lies. The view is
// made when it is first needed and lives until CloseView or the component's end, which also clears
// its cache. The object under
// it should have an EmbeddedInput, so that the pointer reaches the page.
class InAppWebView : public Component {
  REFLECTED(InAppWebView, Component)

 public:
  // Handed to the view by ApplySettings; see WebViewSettings.
  bool allowFileAccessFromFileURLs = false, openLinksInExternalBrowser = false, zoomEnabled = false,
       contextMenuEnabled = false, backButtonEnabled = false, showSpinnerWhileLoading = false;
  // Without one, its own object.
  Ref<SceneObject> referenceRectTransform;

  Event<> onOrientationChanged;
  // Device key codes that the view received; 4 is the back key.
  Event<int> onKeyCodeReceived;
  Event<const std::string&> onLoadFailed;
  Event<> onLoadSucceeded;
  // A navigation to an address of an added scheme, with its query arguments, in place of a page.
  Event<const LinkActivation&> onMessageReceived;
  // Asked when the page would close the view. Unless it answers yes, the view stays.
  std::function<bool()> shouldClose;

  InAppWebView();
  ~InAppWebView() override;

  // False when the device has no web view, or after CloseView.
  bool hasView();

  // These do nothing without a view.
  void ApplySettings();
  void Load(std::string address);
  // See NativeWebView::LoadDocument.
  void LoadDocument(const std::string& html);
  // Also lays out the frame.
  void Show(bool fade, float seconds);
  void Hide();
  void AddUrlScheme(const std::string& scheme);
  void RemoveUrlScheme(const std::string& scheme);
  bool CanGoBack();
  void GoBack();
  // Places the view over the reference rectangle as it now lies.
  void UpdateFrame();
  void ClearCache();
  // For good; the operations above then find no view.
  void CloseView();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  NativeWebView* view();

  std::unique_ptr<NativeWebView> view_;
  bool made_ = false, shown_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
