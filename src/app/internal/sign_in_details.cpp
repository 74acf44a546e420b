/*
 * Asks the server for the player's record and for her list of closed nodes, and puts the answers
 * into AppState and onto the device. Start listens for the server being reached again and then
 * asks for whatever is still unknown, while AskAgain serves a refresh. Both go through Ask, which
 * starts a routine and shares a flag with it. After its wait each routine checks that the same
 * player is still signed in.
 */
#include "app/internal/sign_in_details.h"

#include <memory>
#include <string>
#include <utility>

#include "app/cached_login.h"
#include "app/internal/file_attempt.h"
#include "app/internal/query.h"
#include "device/settings.h"
#include "engine/core/runtime.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio::SignInDetails {
namespace {

// Kept as a service so that Start and Stop share the one listener id.
struct Listening {
  ListenerId id = ListenerId::None;
};

// An empty name never counts as signed in, so an answer asked for without a player is dropped.
bool IsSignedIn(const std::string& username) {
  const AppState* app = AppState::instance();
  return app && !username.empty() && app->currentUsername == username;
}

// A sign-in whose request for it failed keeps an empty one.
bool LacksRecord() {
  const AppState& app = AppState::Current();
  return app.currentLoginData && app.currentLoginData->playerInfoResponseObject.username.empty();
}

// Needs login data to exist, which AskForRecord checks after its wait. The whole login is cached
// again, now with the record in it.
void TakeRecord(const PlayerInfoResponseObject& info) {
  LoginData& record = *AppState::Current().currentLoginData;
  record.playerInfoResponseObject = info;
  CachedLogin::Store(record);
  auto& settings = Service<Settings>();
  settings.SetString("UserName", info.playername);
  settings.SetString("UserEmail", info.email);
}

// The name is a copy, so it still tells who asked after another player has signed in. The flag
// turns true only once the record is taken in; every earlier exit leaves it false.
Routine AskForRecord(std::string username, std::shared_ptr<bool> answered) {
  const auto query =
      MakeQuery(ResponseCache::playerInfoResponse, RuntimeServerManager::GetPlayerInfo);
  co_await query->Send();
  if (!IsSignedIn(username) || !AppState::Current().currentLoginData || !query->answer() ||
      query->isBlank()) {
    co_return;
  }
  TakeRecord(*query->answer());
  *answered = true;
}

Routine AskForAccessList(std::string username, std::shared_ptr<bool> answered) {
  AppState& app = AppState::Current();
  const auto query =
      MakeQuery(ResponseCache::nodesNotAllowedResponse, RuntimeServerManager::GetNodesNotAllowed,
                app.appId, username, std::string());
  co_await query->Send();
  // A blank answer says nothing of what is closed, so what is unknown stays so.
  if (!IsSignedIn(username) || !query->answer() || query->isBlank()) co_return;
  AppState& shown = AppState::Current();
  // Must be read before the new list is set, which ends the unknown state.
  const bool wasUnknown = shown.isNodesNotAllowedUnknown();
  shown.setNodesNotAllowedCollection(query->answer());
  TryFiles([&query] { return NodesNotAllowedFile::Serialize(*query->answer()); });
  *answered = true;
  // The page shown, which can only be the root, marks all its links closed. The same page again
  // takes no place in the history.
  if (wasUnknown && shown.currentNodeId != 0 && !shown.isLoadingPage) {
    shown.LoadPageByNode(shown.currentNodeId, shown.currentLinkParams);
  }
}

Refetch Ask(Routine (*ask)(std::string, std::shared_ptr<bool>)) {
  AppState& app = AppState::Current();
  Refetch refetch;
  // The routine gets a copy of the shared pointer, so the caller can see through the Refetch
  // whether an answer was taken in.
  refetch.request = app.StartRoutine(ask(app.currentUsername, refetch.answered));
  return refetch;
}

void AskForMissing() {
  const AppState& app = AppState::Current();
  if (app.currentUsername.empty()) return;
  if (LacksRecord()) Ask(AskForRecord);
  if (app.isNodesNotAllowedUnknown()) Ask(AskForAccessList);
}

}  // namespace

void Start() {
  Stop();
  Service<Listening>().id =
      RuntimeServerManager::onServerReachedAgain().AddListener(&AppState::Current(), AskForMissing);
  // The data load asks for the list itself.
  if (!AppState::Current().currentUsername.empty() && LacksRecord()) Ask(AskForRecord);
}

void Stop() {
  // The id is set back to None, so a second Stop does not remove an old id again. Requests already
  // running go on, and IsSignedIn decides whether their answers count.
  RuntimeServerManager::onServerReachedAgain().RemoveListener(
      std::exchange(Service<Listening>().id, ListenerId::None));
}

Refetches AskAgain() {
  const AppState& app = AppState::Current();
  if (app.currentUsername.empty()) return {};
  // The list is asked for even when it is known, since it may have changed on the server.
  Refetches asked{Ask(AskForAccessList)};
  if (LacksRecord()) asked.push_back(Ask(AskForRecord));
  return asked;
}

}  // namespace VostDigital::TavioStudio::SignInDetails
