/*
 * Builds owners from the app's current state and maps each to its folder and change stamps. A
 * tutee's owner also carries the tutor's name, which decides whether it is signed in.
 */
#include "store/store_owner.h"

#include <utility>

#include "foundation/io_utils.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

StoreOwner StoreOwner::Player() {
  return AppState::instance() ? Member(AppState::Current().currentUsername) : StoreOwner();
}

StoreOwner StoreOwner::Tutee() {
  if (!AppState::instance()) return {.isTutee = true};
  const AppState& app = AppState::Current();
  return {app.appId, app.currentTuteeUsername, app.currentUsername, true};
}

StoreOwner StoreOwner::Member(std::string username) {
  return {AppState::Current().appId, std::move(username)};
}

bool StoreOwner::isSignedIn() const {
  const AppState* app = AppState::instance();
  // Tutees do not sign in themselves, so for their data the current user must be the tutor it is
  // kept for.
  return app && app->appId == appId && app->currentUsername == (isTutee ? tutorUsername : username);
}

std::string StoreOwner::folder() const {
  return isTutee ? FolderLayout::GetTuteesPersistentDataPath(appId, username)
                 : FolderLayout::GetPlayersPersistentDataPath(appId, username);
}

std::string StoreOwner::PathOf(std::string_view fileName) const {
  return IOUtils::CombinePaths({folder(), fileName});
}

std::string StoreOwner::GetStamp(const ChangeStamps::Stamp& stamp) const {
  // The stamps describe the selected tutee, so another tutee's owner reads an empty one and, in
  // SetStamp, writes none.
  return isTutee && *this != Tutee() ? "" : stamp.GetFor(username);
}

void StoreOwner::SetStamp(const ChangeStamps::Stamp& stamp, std::string value) const {
  if (isTutee && *this != Tutee()) return;
  if (value != GetStamp(stamp)) stamp.SetFor(username, std::move(value));
}

}  // namespace VostDigital::TavioStudio
