/*
 * Keeps the one current AppState in a runtime service and answers the static lookups through it.
 * BecomeInstance fills the reference; until then instance() gives null, Current() throws and
 * GetI18n falls back.
 */
#include "state/app_state.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {
namespace {

struct CurrentAppState {
  Ref<AppState> instance;
};

}  // namespace

REFLECT(AppState) {
  REFLECT_FIELD(buildType);
  REFLECT_FIELD(contentDownloadMode);
  REFLECT_FIELD(contentUpdateMode);
  REFLECT_FIELD(appId);
  REFLECT_FIELD(defaultLanguage);
  REFLECT_FIELD(debugScene);
  REFLECT_FIELD(skipWelcome);
  REFLECT_FIELD(removeDeviceBackLocation);
  REFLECT_FIELD(promptBeforeGettingPagesJson);
  REFLECT_FIELD(OnAppLoadFinished);
  REFLECT_FIELD(OnDataLoadFinished);
  REFLECT_FIELD(OnLoadPageFinished);
  REFLECT_FIELD(OnWaitingForDownloadList);
  REFLECT_FIELD(OnDownloadProgressUpdated);
  REFLECT_OPERATION(NotifyDiscardCurrentPageFromHistoryTop);
  REFLECT_OPERATION(ClearLastTeamEventDispatched);
}

AppState* AppState::instance() { return Service<CurrentAppState>().instance; }

AppState& AppState::Current() {
  AppState* state = instance();
  if (!state) throw std::logic_error("There is no AppController.");
  return *state;
}

// A later call from another AppState replaces the earlier one without notice.
void AppState::BecomeInstance() { Service<CurrentAppState>().instance = this; }

std::string AppState::GetI18n(std::string_view key, std::optional<std::string_view> defaultValue) {
  const AppState* state = instance();
  // The flag and the table must both be there. For the key "menu.ok" with the default "OK", this
  // branch gives "OK", whereas a loaded table without the key gives "menu.ok".
  if (!state || !state->i18nFileAvaiable || !state->currentI18n) {
    return std::string(defaultValue.value_or(key));
  }
  const auto& entries = state->currentI18n->i18n;
  // A linear search, in which the first of several equal keys wins.
  const auto found = std::ranges::find(entries, key, &I18nDictionary::key);
  return found == entries.end() ? std::string(key) : found->value;
}

void AppState::LogErrorIfFails(const std::string& error) {
  // A blank text means success and logs nothing.
  if (!IsBlank(error)) Log::Error("{}", error);
}

}  // namespace VostDigital::TavioStudio
