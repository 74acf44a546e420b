#include "sample/scripts/web_page_file.h"

#include "app/app_controller.h"
#include "device/web_views.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/io_utils.h"
#include "foundation/text/data_address.h"
#include "pages/content/web_view_behaviour.h"
#include "uiext/views/in_app_web_view.h"

namespace VostDigital::TavioStudio::Sample {

using Libs::UIExtensions::InAppWebView;

REFLECT(WebPageFile) {
  REFLECT_FIELD(file);
  REFLECT_FIELD(OnUnreached);
  REFLECT_OPERATION(Open);
}

void WebPageFile::Start() {
  if (auto* view = sceneObject().GetComponent<InAppWebView>()) {
    view->onLoadFailed.AddListener(this, [this, view](const std::string&) {
      view->Hide();
      OnUnreached.Invoke();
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
  if (auto* holder = sceneObject().GetComponent<WebViewBehaviour>()) holder->OpenWebView(Address());
}

std::string WebPageFile::Address() const {
  std::string stored = StoredAddress();
  return stored.empty() ? file.GetPlayerGetStreamURL() : stored;
}

std::string WebPageFile::StoredAddress() const {
  using enum AppState::ContentDownloadMode;
  const AppState::ContentDownloadMode mode = AppState::Current().contentDownloadMode;
  if (mode == Live) return {};
  const std::string path = mode == PreCachedOffline ? file.GetFileServerPackedAssetsPath(false)
                                                    : file.GetFileServerPersistentDataPath(false);
  if (!IOUtils::FileExists(path)) return {};
  try {
    // Its name is a hash, without the extension that would tell a browser that it is a web page.
    std::string address = ToDataAddress("text/html", IOUtils::ReadFile(path));
    if (address.size() <= NativeWebView::kLongestAddress) return address;
    Log::Warning("The stored page {} is too large to be shown from the device.", path);
  } catch (const IOError& error) {
    Log::Warning("The stored page {} cannot be read: {}", path, error.what());
  }
  return {};
}

}  // namespace VostDigital::TavioStudio::Sample
