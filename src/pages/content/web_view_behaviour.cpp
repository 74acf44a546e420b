/*
 * Ties the web view on the same object to a page's lifetime and to the app's back navigation.
 * Awake takes the back lock and finds the view, Start hands over settings and listeners, and
 * OnDestroy releases the lock and closes the view. Back requests come from the Escape key, polled
 * in Update, and from the view's key codes, and both end in GoBack. The opening and layout methods
 * fetch the view through RequireView, so once it is closed they log an error and do nothing else.
 */
#include "pages/content/web_view_behaviour.h"

#include <stdexcept>

#include "app/app_controller.h"
#include "device/system_shell.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio {
namespace {

using Libs::UIExtensions::InAppWebView;

constexpr int kBackKeyCode = 4;
// Shown at once, without a fade or a sliding edge.
constexpr float kShowSeconds = 0.4f;

// Throws instead of giving null. Its callers run it inside Log::Guard, which logs the exception.
AppController& Controller() {
  if (AppController* app = AppController::instance()) return *app;
  throw std::logic_error("There is no application controller.");
}

}  // namespace

REFLECT(WebViewBehaviour) {
  REFLECT_FIELD(url);
  REFLECT_FIELD(referenceRectTransform);
  REFLECT_FIELD(allowFileAccessFromFileURLs);
  REFLECT_FIELD(openLinksInExternalBrowser);
  REFLECT_FIELD(zoomEnabled);
  REFLECT_FIELD(contextMenuEnabled);
  REFLECT_FIELD(backButtonEnabled);
  REFLECT_FIELD(showSpinnerWhileLoading);
  REFLECT_FIELD(openWebViewOnStart);
  REFLECT_OVERLOAD(OpenWebView);
  REFLECT_OVERLOAD(OpenWebView, std::string);
  REFLECT_OPERATION(OpenBrowser);
  REFLECT_OPERATION(CloseWebView);
  REFLECT_OPERATION(GoBack);
  REFLECT_OPERATION(TryGoBackInHistory);
  REFLECT_OPERATION(TryLockBackLocation);
}

void WebViewBehaviour::Awake() {
  // Comes before the lookup and does not depend on it, so back is locked even on an object without
  // a view.
  TryLockBackLocation(true);
  webView_ = sceneObject().GetComponent<InAppWebView>();
}

void WebViewBehaviour::Start() {
  if (InAppWebView* view = RequireView("Start")) {
    // The fields are all written before ApplySettings. They are copied only here, so a later
    // change to this component's flags does not reach the view.
    view->allowFileAccessFromFileURLs = allowFileAccessFromFileURLs;
    view->openLinksInExternalBrowser = openLinksInExternalBrowser;
    view->zoomEnabled = zoomEnabled;
    view->contextMenuEnabled = contextMenuEnabled;
    view->backButtonEnabled = backButtonEnabled;
    view->showSpinnerWhileLoading = showSpinnerWhileLoading;
    view->referenceRectTransform = referenceRectTransform;
    view->ApplySettings();
    view->onOrientationChanged.AddListener(this, [this] { StartRoutine(RelayOutAfterTurning()); });
    // Only CloseWebView and the end of this component close the view.
    view->shouldClose = [] { return false; };
    view->onKeyCodeReceived.AddListener(this, [this](int code) {
      if (code == kBackKeyCode) GoBack();
    });
  }
  // Comes last, so that the view has its settings and listeners before it loads an address.
  if (openWebViewOnStart) OpenWebView();
}

void WebViewBehaviour::Update() {
  if (Service<EventSystem>().WentDown(Key::Escape)) GoBack();
}

// CloseWebView may have run already. It has then cleared webView_, and the second call only logs.
void WebViewBehaviour::OnDestroy() {
  TryLockBackLocation(false);
  CloseWebView();
}

void WebViewBehaviour::OpenWebView(std::string address) {
  if (InAppWebView* view = RequireView("OpenWebView")) {
    view->Load(std::move(address));
    view->Show(false, kShowSeconds);
  }
}

void WebViewBehaviour::OpenDocument(const std::string& html) {
  if (InAppWebView* view = RequireView("OpenDocument")) {
    view->LoadDocument(html);
    view->Show(false, kShowSeconds);
  }
}

void WebViewBehaviour::OpenBrowser() { Service<SystemShell>().OpenAddress(url); }

// Final for this component: webView_ is looked up only in Awake, so a later OpenWebView finds no
// view.
void WebViewBehaviour::CloseWebView() {
  Log::Message("CloseWebView()");
  if (InAppWebView* view = webView_.get()) {
    view->ClearCache();
    view->CloseView();
    view->Destroy();
  }
  webView_ = nullptr;
}

void WebViewBehaviour::GoBack() {
  // Without a view the request goes to the app's history, so back still works after CloseWebView.
  if (webView_ && webView_->CanGoBack()) {
    webView_->GoBack();
  } else {
    TryGoBackInHistory();
  }
}

void WebViewBehaviour::TryGoBackInHistory() {
  Log::Guard([] { Controller().GoBackInHistory(); }, this);
}

void WebViewBehaviour::TryLockBackLocation(bool lock) {
  // The lock is a plain flag and not a count, so the last writer decides.
  Log::Guard([lock] { Controller().lockBackLocation = lock; }, this);
}

InAppWebView* WebViewBehaviour::RequireView(std::string_view operation) {
  if (!webView_) {
    Log::Write(LogLevel::Error, fmt::format("{}: there is no web view on the object.", operation),
               this);
  }
  return webView_.get();
}

Routine WebViewBehaviour::RelayOutAfterTurning() {
  // The layout settles on the screen's new shape over two frames.
  co_await WaitForEndOfFrame();
  co_await WaitForEndOfFrame();
  // The view may be closed during the two frames, so it is fetched only now.
  if (InAppWebView* view = RequireView("UpdateFrame")) view->UpdateFrame();
}

}  // namespace VostDigital::TavioStudio
