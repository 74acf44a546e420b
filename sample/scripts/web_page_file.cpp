/*
 * Opens a bound web page and follows each try until the page shows or is reported as unreached.
 * Start hooks the view's two load events and then waits for the file; Open and Retry both go
 * through Load, and the view's events bring the outcome back. retrying_ tells those listeners
 * which kind of try has ended: a failed first try is reported at once, while a retry ends through
 * EndRetry.
 */
#include "sample/scripts/web_page_file.h"

#include "app/app_controller.h"
#include "engine/core/clock.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/io_utils.h"
#include "pages/content/web_view_behaviour.h"
#include "uiext/views/in_app_web_view.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

using Libs::UIExtensions::InAppWebView;

// A retry that failed at once would look as if nothing had been tried.
constexpr double kShortestRetry = 1;

}  // namespace

REFLECT(WebPageFile) {
  REFLECT_FIELD(file);
  REFLECT_FIELD(OnUnreached);
  REFLECT_FIELD(OnRetrying);
  REFLECT_FIELD(OnReached);
  REFLECT_OPERATION(Open);
  REFLECT_OPERATION(Retry);
}

void WebPageFile::Start() {
  if (auto* view = sceneObject().GetComponent<InAppWebView>()) {
    // Both listeners are in place before OpenWhenBound starts, so the outcome of the first load is
    // not missed.
    view->onLoadFailed.AddListener(this, [this, view](const std::string&) {
      view->Hide();
      if (retrying_) {
        StartRoutine(EndRetry(false));
      } else {
        Unreached();
      }
    });
    view->onLoadSucceeded.AddListener(this, [this, view] {
      // Only a retry loads behind the note and has to be shown here; Open has the holder show the
      // page from the start.
      if (!retrying_) return;
      view->Show(false, 0);
      StartRoutine(EndRetry(true));
    });
  }
  StartRoutine(OpenWhenBound());
}

Routine WebPageFile::OpenWhenBound() {
  co_await WaitUntil([this] { return !BinaryFile::IsNullOrEmpty(file); });
  Open();
}

void WebPageFile::Open() {
  if (BinaryFile::IsNullOrEmpty(file)) return;
  retrying_ = false;
  Load(true);
}

void WebPageFile::Retry() {
  // A second press during a retry is dropped, so retriedAt_ keeps the start of the one under way.
  if (retrying_ || BinaryFile::IsNullOrEmpty(file)) return;
  retrying_ = true;
  retriedAt_ = Clock::Read().Uptime().totalSeconds();
  OnRetrying.Invoke(true);
  Load(false);
}

Routine WebPageFile::EndRetry(bool reached) {
  // Waits out what is left of the shortest retry: one begun at 50.0 seconds of uptime that fails
  // at 50.2 waits another 0.8.
  co_await WaitForSeconds(
      static_cast<float>(retriedAt_ + kShortestRetry - Clock::Read().Uptime().totalSeconds()));
  retrying_ = false;
  OnRetrying.Invoke(false);
  if (reached) {
    OnReached.Invoke();
  } else {
    Unreached();
  }
}

void WebPageFile::Load(bool shown) {
  auto* holder = sceneObject().GetComponent<WebViewBehaviour>();
  auto* view = sceneObject().GetComponent<InAppWebView>();
  if (!holder || !view) return;
  const Stored stored = ReadStored();
  // Settled before the load starts, because Unreached reads it when the load fails. A stored file
  // that is empty counts as unreadable too, and the server is tried instead.
  unreadable_ = stored.held && stored.html.empty();
  if (!stored.html.empty()) {
    if (!shown) return view->LoadDocument(stored.html);
    return holder->OpenDocument(stored.html);
  }
  if (!shown) return view->Load(file.GetPlayerGetStreamURL());
  holder->OpenWebView(file.GetPlayerGetStreamURL());
}

void WebPageFile::Unreached() {
  if (unreadable_) {
    return OnUnreached.Invoke(AppState::GetI18n(
        "app.web.page.unreadable",
        "The copy of this page on this device cannot be opened, and the server cannot be reached. "
        "Check your connection and try again."));
  }
  // Above 0 once Retry has run, and Open leaves it so, which is why the words for a first failure
  // appear only before any retry.
  if (retriedAt_ > 0) {
    return OnUnreached.Invoke(AppState::GetI18n(
        "app.web.page.still.unreached",
        "The page still cannot be reached. Check your connection and try again."));
  }
  OnUnreached.Invoke(AppState::GetI18n(
      "app.missing.page.contents",
      "Some of the content is not on this device yet. Check your connection and try again."));
}

WebPageFile::Stored WebPageFile::ReadStored() const {
  using enum AppState::ContentDownloadMode;
  const AppState::ContentDownloadMode mode = AppState::Current().contentDownloadMode;
  if (mode == Live) return {};
  const std::string path = mode == PreCachedOffline ? file.GetFileServerPackedAssetsPath(false)
                                                    : file.GetFileServerPersistentDataPath(false);
  if (!IOUtils::FileExists(path)) return {};
  try {
    return {.held = true, .html = IOUtils::ReadFile(path)};
  } catch (const IOError& error) {
    Log::Warning("The stored page {} cannot be read: {}", path, error.what());
  }
  // Held but without text: this is how Load tells a copy that failed to read from no copy at all.
  return {.held = true};
}

}  // namespace VostDigital::TavioStudio::Sample
