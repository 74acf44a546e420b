/*
 * Brings up the app record, the UI texts and the template index, and keeps the language setting
 * and content stamps in step. Server answers are read from RuntimeServerManager's response slots
 * after each request; a usable one is saved, and a saved copy stands in for a missing one. Load
 * fetches the app record first because the language may depend on it. Text tables reach the app
 * through UseTexts, which keeps the table, its flag and Qt's texts consistent.
 */
#include "app/internal/app_loader.h"

#include <algorithm>
#include <utility>

#include "app/internal/file_attempt.h"
#include "device/device_info.h"
#include "device/settings.h"
#include "device/toolkit_texts.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "foundation/model/app_data.h"
#include "foundation/model/i18n.h"
#include "foundation/model/template_data.h"
#include "server/runtime_server_manager.h"
#include "state/change_stamps.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio {
namespace {

// The language of the pages that a user's content stamp speaks of.
constexpr ChangeStamps::Stamp kContentLanguage{"currentContentLanguage"};

// Shared by everything here that reads or writes the language setting, so they cannot drift apart.
std::string LanguageKey() { return ControllerSettingsKey("currentLanguageCode"); }

template <class Record>
std::shared_ptr<Record> ReadSavedRecord(const std::string& path) {
  auto record = std::make_shared<Record>();
  // A record that failed to read is dropped whole, so callers see either a loaded record or null.
  return TryFiles([&] { return LocalCopy::Read(path, *record); }) ? record : nullptr;
}

// A blank answer must not take the place of the saved record.
template <class Record>
std::shared_ptr<Record> AnswerIn(const ResponseSlot<Record>& slot) {
  return slot.isBlank() ? nullptr : slot();
}

// The answer, which is saved, or without one the saved record.
template <class Record>
std::shared_ptr<Record> AnswerOrSaved(std::shared_ptr<Record> answer, const std::string& path) {
  if (!answer) return ReadSavedRecord<Record>(path);
  // The result is ignored on purpose: an answer that cannot be saved is still used for this run.
  TryFiles([&] { LocalCopy::Write(path, *answer); });
  return answer;
}

}  // namespace

std::string AppLoader::SystemLanguage() {
  const std::string& language = Service<DeviceInfo>().facts().language;
  for (const std::string_view code : {"en_US", "pt_BR", "ru_RU", "es_ES"}) {
    // The device language is compared with the first two letters: "pt" gives "pt_BR", while "de"
    // matches nothing and gives an empty string, which lets Load fall back on the app's default.
    if (code.substr(0, 2) == language) return std::string(code);
  }
  return {};
}

Culture AppLoader::CultureOf(std::string_view languageCode) {
  if (languageCode.empty()) return {};
  std::string name(languageCode);
  // Culture names use a hyphen, so "pt_BR" is looked up as "pt-BR". An empty code returned earlier
  // without an error, while an unknown one is logged and yields the default culture.
  std::ranges::replace(name, '_', '-');
  if (auto culture = Culture::Find(name)) return *std::move(culture);
  Log::Error("Culture \"{}\" is not supported.", name);
  return {};
}

void AppLoader::RestoreLanguage(const std::optional<std::string>& chosen) {
  // Stored first and then read back, so a chosen language also survives a restart. Without a
  // choice the stored value stands, and defaultLanguage serves if there is none.
  if (chosen) Service<Settings>().SetString(LanguageKey(), *chosen);
  app_.currentLanguageCode = Service<Settings>().GetString(LanguageKey(), app_.defaultLanguage);
  app_.currentCulture = CultureOf(app_.currentLanguageCode);
}

void AppLoader::ChooseLanguage(const std::string& languageCode) {
  if (languageCode == app_.currentLanguageCode) return;
  app_.currentLanguageCode = languageCode;
  app_.currentCulture = CultureOf(languageCode);
  Service<Settings>().SetString(LanguageKey(), languageCode);
  // The stamp vouches for content in the former language. Left in place, it would make that
  // content pass as current in the new one.
  ChangeStamps::currentContent.Set({});
}

void AppLoader::PrepareLanguage() {
  const std::string& language = app_.currentLanguageCode;
  // The language may have changed before anyone knew who would sign in.
  if (const std::string former = kContentLanguage.GetFor(app_.currentUsername);
      former != language) {
    // With "pt_BR" on record and "en_US" now current, the stamp is cleared. With nothing on
    // record, there is no former language to contradict it and it stays. Clearing comes before
    // recording, so an interruption between the two merely repeats the clearing next time.
    if (!former.empty()) ChangeStamps::currentContent.SetFor(app_.currentUsername, {});
    kContentLanguage.SetFor(app_.currentUsername, language);
  }

  auto texts = ReadSavedRecord<I18n>(TextsPath(language));
  // Where nothing is saved, a table of this language serves on until the data load replaces it.
  if (!texts && app_.i18nFileAvaiable && app_.currentI18n->code == language) {
    // A copy, so that blanking the version does not alter the table other holders may share. The
    // blank version keeps it from passing as the server's latest.
    texts = std::make_shared<I18n>(*app_.currentI18n);
    texts->lastVersion.clear();
  }
  UseTexts(std::move(texts), language);
}

Routine AppLoader::Load() {
  co_await WaitForEndOfFrame();
  Log::Message("Using app id: {}.", app_.appId);
  Log::Message("Using host: {}.", RuntimeServerManager::GetHostURL());
  co_await LoadAppRecord();

  // The order is stored setting, device language, then the app's default. With nothing stored, a
  // "de" device and an app default of "es_ES", the result is "es_ES".
  std::string language = Service<Settings>().GetString(LanguageKey(), SystemLanguage());
  if (language.empty() && app_.appData) language = app_.appData->defaultLangCode;
  co_await LoadTexts(language);

  TryFiles([this] { LoadTemplateIndex(); });
  if (app_.templateIndex.empty()) Log::Error("Could not deserialize template indexes from disk.");
  // Raised even if a step above came up empty, so listeners must check appData and the texts flag
  // themselves.
  app_.OnAppLoadFinished.Invoke();
}

Routine AppLoader::LoadAppRecord() {
  const auto request = isPacked() ? RuntimeServerManager::GetAppFromInternal
                                  : RuntimeServerManager::GetAppFromServer;
  co_await request(app_, app_.appId, AppState::LogErrorIfFails);
  app_.appData =
      AnswerOrSaved(AnswerIn(RuntimeServerManager::appResponse),
                    IOUtils::CombinePaths({app_.appFolder(), AppState::FileNameAppData}));
  if (!app_.appData) Log::Warning("Could not deserialize app data from disk.");
}

Routine AppLoader::LoadTexts(std::string languageCode) {
  // Not through SettleTexts: the server's last table may be that of another language or app.
  if (auto saved = ReadSavedRecord<I18n>(TextsPath(languageCode))) {
    // A saved table ends the search without a request, even if the server has a newer one.
    co_return UseTexts(saved, languageCode);
  }

  if (isPacked()) {
    co_await RuntimeServerManager::GetI18nFromInternal(app_, app_.appId, languageCode,
                                                       AppState::LogErrorIfFails);
  } else {
    co_await RuntimeServerManager::GetI18nFromServer(app_, languageCode, AppState::LogErrorIfFails);
    if (!AnswerIn(RuntimeServerManager::getI18nResponse))
      co_return co_await UseInstalledTexts(languageCode);
  }
  SettleTexts(languageCode);
}

Routine AppLoader::UseInstalledTexts(std::string languageCode) {
  // Most installations pack nothing, which is no fault.
  co_await RuntimeServerManager::GetI18nFromInternal(app_, app_.appId, languageCode, {});
  UseTexts(AnswerIn(RuntimeServerManager::getI18nResponse), languageCode);
  if (!app_.i18nFileAvaiable) Log::Warning("Could not deserialize i18n from disk.");
}

void AppLoader::SettleTexts(const std::string& languageCode) {
  const auto answer = AnswerIn(RuntimeServerManager::getI18nResponse);
  if (answer && app_.appData && LocalCopy::IsKept()) {
    // The table takes its version from the app record, and does so before being saved, so the file
    // carries it too. Without a kept copy the version is left as it came.
    answer->lastVersion = app_.appData->lastVersionI18N;
  }
  UseTexts(AnswerOrSaved(answer, TextsPath(languageCode)), languageCode);
  if (!app_.i18nFileAvaiable) Log::Warning("Could not deserialize i18n from disk.");
}

void AppLoader::LoadTemplateIndex() {
  const auto text =
      Service<SceneLibrary>().ReadFile(std::string(AppState::FileNameTemplateCollection));
  if (!text) return;
  const auto scenes = Json::Read<TemplateSceneCollection>(*text);
  // Cleared after the JSON has been read, so a missing or malformed file leaves the former index
  // intact.
  app_.templateIndex.clear();
  for (const auto& [id, path] : scenes.collection) app_.templateIndex.emplace(id, path);
}

void AppLoader::UseTexts(std::shared_ptr<I18n> texts, const std::string& languageCode) {
  // The flag must be set before the next line moves the pointer away. currentI18n then holds at
  // least an empty table, so readers need no null check.
  app_.i18nFileAvaiable = texts != nullptr;
  app_.currentI18n = texts ? std::move(texts) : std::make_shared<I18n>();
  // Without a table the defaults speak English, and so does Qt.
  Service<ToolkitTexts>().Use(app_.i18nFileAvaiable ? languageCode : "");
}

// The path depends on both the app's folder and the language, so tables of different languages do
// not overwrite one another.
std::string AppLoader::TextsPath(const std::string& languageCode) const {
  return AppState::GetLanguageFilePath(app_.appFolder(), languageCode, AppState::FileNameI18n);
}

bool AppLoader::isPacked() const {
  return app_.contentDownloadMode == AppState::ContentDownloadMode::PreCachedOffline;
}

}  // namespace VostDigital::TavioStudio
