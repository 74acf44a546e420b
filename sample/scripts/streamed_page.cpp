/*
 * Waits until a file is bound to the page and then opens its stream address in the web view on the
 * same object.
 */
#include "sample/scripts/streamed_page.h"

#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "pages/content/web_view_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(StreamedPage) { REFLECT_FIELD(file); }

void StreamedPage::Start() { StartRoutine(OpenWhenBound()); }

Routine StreamedPage::OpenWhenBound() {
  // The file may still be empty at Start, and its address is asked for once it is not.
  co_await WaitUntil([this] { return !BinaryFile::IsNullOrEmpty(file); });
  if (auto* holder = sceneObject().GetComponent<WebViewBehaviour>()) {
    holder->OpenWebView(file.GetPlayerGetStreamURL());
  }
}

}  // namespace VostDigital::TavioStudio::Sample
