/*
 * Keeps the signed-in player's news coming in by two endless polls and two listeners on the push
 * service, where a push message sets off an extra notification fetch beside the poll. Start calls
 * Stop first, so a second Start leaves one poll of each kind and one set of listeners. The poll
 * handles live in AppState, where Stop finds them.
 */
#include "app/internal/news_feeds.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "device/settings.h"
#include "engine/core/runtime.h"
#include "records/messenger/messenger_manager.h"
#include "records/notifications/notification_manager.h"
#include "server/app_services_controller.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::NewsFeeds {
namespace {

constexpr std::int32_t kMinPollSeconds = 60;

RoutineHandle FetchNotifications(Component& app) {
  return NotificationManager::UpdateNotifications(app, false);
}

// The floor is also written back to the record: a cooldown of 10 becomes 60 there, while 300 stays
// 300. Poll asks again each round, so a changed cooldown counts from the next wait on.
std::int32_t PollSeconds() {
  AppData* record = AppState::Current().appData.get();
  if (!record) return kMinPollSeconds;
  return record->notificationCooldown = std::max(record->notificationCooldown, kMinPollSeconds);
}

// The user name is looked at once, before the first fetch. The loop has no exit of its own and
// runs until its handle is stopped.
Routine Poll(std::string_view subject, RoutineHandle (*fetch)(Component&)) {
  AppState& app = AppState::Current();
  if (app.currentUsername.empty()) {
    Log::Warning("Stopping checking for {} because current logged in user is null.", subject);
    co_return;
  }
  while (true) {
    // The wait starts when the fetch has ended, so two fetches of one poll do not overlap.
    co_await fetch(app);
    co_await WaitForSeconds(PollSeconds());
  }
}

// The key holds the user name, so another player on the same device posts the same token for
// herself. The token is stored only after the server took it; after a failure the next call posts
// it again.
void RegisterPushToken(const std::string& token) {
  AppState& app = AppState::Current();
  const std::string key = ControllerSettingsKey("CachedPushToken." + app.currentUsername);
  if (token == Service<Settings>().GetString(key)) return;
  RuntimeServerManager::PostPushToken(app, token, [key, token](const std::string& error) {
    AppState::LogErrorIfFails(error);
    if (error.empty()) Service<Settings>().SetString(key, token);
  });
}

void ListenToPushService() {
  AppState& app = AppState::Current();
  AppServicesController* services = AppServicesController::instance();
  if (!services) {
    return Log::Warning("The app services will not be initialized: their component is missing.");
  }
  // The service announces a token once, which may have been before this player signed in.
  if (!services->messagingToken().empty()) RegisterPushToken(services->messagingToken());
  services->onTokenReceived.AddListener(&app, RegisterPushToken);
  services->onMessageReceived.AddListener(&app, [&app](const PushMessage&) {
    if (!app.currentUsername.empty()) FetchNotifications(app);
  });
  // Comes after the listeners are added, so that a token announced from here on is heard.
  services->InitializeServices(app.currentUsername);
}

}  // namespace

void Start() {
  Stop();
  AppState& app = AppState::Current();
  Log::Guard(ListenToPushService);
  if (!NotificationManager::Deserialize()) {
    Log::Warning("Could not deserialize notification data from disk.");
  }
  app.checkNotificationsCoroutine = app.StartRoutine(Poll("notifications", FetchNotifications));
  if (!MessengerManager::Deserialize()) {
    Log::Warning("Could not deserialize messenger data from disk.");
  }
  app.checkMessengerCoroutine =
      app.StartRoutine(Poll("messenger", MessengerManager::UpdateMessenger));
}

void Stop() {
  AppState& app = AppState::Current();
  app.checkNotificationsCoroutine.Stop();
  app.checkMessengerCoroutine.Stop();
  if (AppServicesController* services = AppServicesController::instance()) {
    services->onTokenReceived.RemoveListenersOf(&app);
    services->onMessageReceived.RemoveListenersOf(&app);
  }
}

}  // namespace VostDigital::TavioStudio::NewsFeeds
