#include "app/app_controller.h"
#include "foundation/text/numbers.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

void AppController::SetServerHost(Text host) {
  RuntimeServerManager::setCustomServerHost(host);
  Log::Message("Host = {}", host);
}

void AppController::SetAppFromServer(Text app) {
  if (app == appId) return;
  appId = app;
  Log::Message("SetAppFromServer: app = {}", app);
  InitApp();
}

void AppController::SetLanguageFromServer(Text languageCode) {
  if (languageCode == currentLanguageCode) return;
  currentLanguageCode = languageCode;
  currentCulture = GetCultureInfo(languageCode);
  Log::Message("SetLanguageFromServer: language = {}", languageCode);
  if (contentDownloadMode != ContentDownloadMode::Live) ProceedAfterSelectLanguage();
}

void AppController::LoadPageByNodeFromServer(Text nodeId) {
  Log::Message("LoadPageByNodeFromServer: node = {}", nodeId);
  const auto id = ParseInteger<std::uint64_t>(nodeId);
  if (!id) return Log::Error("\"{}\" is not a node id.", nodeId);
  RuntimeServerManager::GetPageByNode(*this, *id, currentLanguageCode, [this](Text error) {
    if (!error.empty()) return Log::Error("{}", error);
    LoadPage(RuntimeServerManager::pageResponse(), {});
  });
}

}  // namespace VostDigital::TavioStudio
