/*
 * Puts a web view of the device behind a scene component. Most operations go through view(), which
 * makes the native view on first use and wires its signals to the component's events; where it
 * yields null they do nothing. `made_` records that the single attempt at making a view is spent,
 * and `shown_` that the app wants it seen, which is kept apart from whether the object is active
 * so that OnEnable can bring the view back. Hide and the lifecycle methods look at `view_`
 * directly, so that they do not make a view merely to hide or end it.
 */
#include "uiext/views/in_app_web_view.h"

#include "device/web_views.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(InAppWebView) {
  REFLECT_FIELD(allowFileAccessFromFileURLs);
  REFLECT_FIELD(openLinksInExternalBrowser);
  REFLECT_FIELD(zoomEnabled);
  REFLECT_FIELD(contextMenuEnabled);
  REFLECT_FIELD(backButtonEnabled);
  REFLECT_FIELD(showSpinnerWhileLoading);
  REFLECT_FIELD(referenceRectTransform);
  REFLECT_FIELD(onOrientationChanged);
  REFLECT_FIELD(onKeyCodeReceived);
  REFLECT_FIELD(onLoadFailed);
  REFLECT_FIELD(onLoadSucceeded);
  REFLECT_OPERATION(ApplySettings);
  REFLECT_OPERATION(Load);
  REFLECT_OPERATION(UpdateFrame);
  REFLECT_OPERATION(ClearCache);
  REFLECT_OPERATION(CloseView);
  REFLECT_OPERATION(GoBack);
  REFLECT_OPERATION(Hide);
  REFLECT_OPERATION(AddUrlScheme);
  REFLECT_OPERATION(RemoveUrlScheme);
}

InAppWebView::InAppWebView() = default;
InAppWebView::~InAppWebView() = default;

bool InAppWebView::hasView() { return view() != nullptr; }

NativeWebView* InAppWebView::view() {
  // The flag is set before the attempt, so a device that fails once is not asked again and logs
  // one error; later calls return the null in `view_`. CloseView relies on the same flag to keep a
  // new view from being made.
  if (std::exchange(made_, true)) return view_.get();
  try {
    view_ = Service<WebViews>().Create();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, fmt::format("The web view cannot be made: {}", error.what()), this);
    return nullptr;
  }
  view_->orientationChanged.AddListener(this, [this] { onOrientationChanged.Invoke(); });
  view_->keyCodeReceived.AddListener(this, [this](int code) { onKeyCodeReceived.Invoke(code); });
  view_->loadFailed.AddListener(this, [this](const std::string& reason) {
    Log::Write(LogLevel::Warning, "The page cannot be shown: " + reason, this);
    onLoadFailed.Invoke(reason);
  });
  view_->loadSucceeded.AddListener(this, [this] { onLoadSucceeded.Invoke(); });
  view_->schemeNavigated.AddListener(this, [this](const std::string& address) {
    onMessageReceived.Invoke(LinkActivation::Parse(address));
  });
  // An empty `shouldClose` counts as a no. It is looked up when the page asks, so it may be set
  // after the view was made.
  view_->mayClose = [this] { return shouldClose && shouldClose(); };
  return view_.get();
}

void InAppWebView::ApplySettings() {
  if (NativeWebView* shown = view()) {
    // Nothing else here passes these flags on, so a flag changed later reaches the view with the
    // next call.
    shown->Configure({
        .allowFileAccessFromFileURLs = allowFileAccessFromFileURLs,
        .openLinksInExternalBrowser = openLinksInExternalBrowser,
        .zoomEnabled = zoomEnabled,
        .contextMenuEnabled = contextMenuEnabled,
        .backButtonEnabled = backButtonEnabled,
        .showSpinnerWhileLoading = showSpinnerWhileLoading,
    });
  }
}

void InAppWebView::Load(std::string address) {
  if (NativeWebView* shown = view()) shown->Load(address);
}

void InAppWebView::LoadDocument(const std::string& html) {
  if (NativeWebView* shown = view()) shown->LoadDocument(html);
}

void InAppWebView::Show(bool fade, float seconds) {
  NativeWebView* shown = view();
  if (!shown) return;
  // Remembered even when the object is inactive; OnEnable then shows the view, without the fade.
  shown_ = true;
  UpdateFrame();
  if (isActiveAndEnabled()) shown->Show(fade, seconds);
}

void InAppWebView::Hide() {
  shown_ = false;
  if (view_) view_->Hide();
}

void InAppWebView::AddUrlScheme(const std::string& scheme) {
  if (NativeWebView* shown = view()) shown->AddUrlScheme(scheme);
}

void InAppWebView::RemoveUrlScheme(const std::string& scheme) {
  if (NativeWebView* shown = view()) shown->RemoveUrlScheme(scheme);
}

bool InAppWebView::CanGoBack() {
  NativeWebView* shown = view();
  return shown && shown->CanGoBack();
}

void InAppWebView::GoBack() {
  if (NativeWebView* shown = view()) shown->GoBack();
}

void InAppWebView::UpdateFrame() {
  // The rectangle is read at the moment of the call and not followed, so whoever moves it has to
  // call again.
  const SceneObject& reference = referenceRectTransform ? *referenceRectTransform : sceneObject();
  if (NativeWebView* shown = view()) shown->SetFrame(reference.worldRect());
}

void InAppWebView::ClearCache() {
  if (NativeWebView* shown = view()) shown->ClearCache();
}

void InAppWebView::CloseView() {
  // Set here too, for a view closed before its first use; otherwise the next operation would make
  // one.
  made_ = true;
  shown_ = false;
  view_.reset();
}

// A view over an object that is switched off would cover what takes its place.
void InAppWebView::OnEnable() {
  if (shown_ && view_) view_->Show(false, 0);
}

void InAppWebView::OnDisable() {
  if (view_) view_->Hide();
}

// Whoever drives the view may come to its end after this component.
void InAppWebView::OnDestroy() {
  // The cache is cleared through the view, so this has to come before CloseView lets it go.
  if (view_) view_->ClearCache();
  CloseView();
}

}  // namespace VostDigital::Libs::UIExtensions
