/*
 * Lets the host, app, language and page of a running controller be set from plain strings. Setting
 * the app or language again to its present value does nothing, which spares a needless restart. A
 * page request uses the language in force at that moment, so set the language first.
 */
#include "app/app_controller.h"
#include "foundation/text/numbers.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

void AppController::SetServerHost(const std::string& host) {
  RuntimeServerManager::setCustomServerHost(host);
  Log::Message("Host = {}", host);
}

void AppController::SetAppFromServer(const std::string& app) {
  // Without this check, repeating the same id would run InitApp again.
  if (app == appId) return;
  // Set before InitApp, so that initialisation already sees the new id.
  appId = app;
  Log::Message("SetAppFromServer: app = {}", app);
  InitApp();
}

// Unlike AppLoader::ChooseLanguage, this writes no setting and clears no content stamp itself.
void AppController::SetLanguageFromServer(const std::string& languageCode) {
  if (languageCode == currentLanguageCode) return;
  currentLanguageCode = languageCode;
  currentCulture = GetCultureInfo(languageCode);
  Log::Message("SetLanguageFromServer: language = {}", languageCode);
  // In Live mode the change ends with the two fields above.
  if (contentDownloadMode != ContentDownloadMode::Live) ProceedAfterSelectLanguage();
}

void AppController::LoadPageByNodeFromServer(const std::string& nodeId) {
  Log::Message("LoadPageByNodeFromServer: node = {}", nodeId);
  const auto id = ParseInteger<std::uint64_t>(nodeId);
  // Text that does not parse ends here, before any request is sent.
  if (!id) return Log::Error("\"{}\" is not a node id.", nodeId);
  RuntimeServerManager::GetPageByNode(*this, *id, currentLanguageCode,
                                      [this](const std::string& error) {
                                        if (!error.empty()) return Log::Error("{}", error);
                                        LoadPage(RuntimeServerManager::pageResponse(), {});
                                      });
}

}  // namespace VostDigital::TavioStudio
