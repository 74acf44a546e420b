/*
 * Runs the app's analytics, crash reports and push messages against the test services and checks
 * what reaches them. StartServices() brings the controller up from a scene, and
 * InitializeServices() then names the user. Events come from code through TavioAnalytics or from
 * scenes through TavioAnalyticsBehaviour, and both kinds end in appServices().events. Answers of
 * the services, such as missing dependencies, are set before the controller starts.
 */
#include "server/tavio_analytics.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Parameters = std::vector<AnalyticsParameter>;

class AppServicesTest : public DeviceTest {
 protected:
  AppServicesController& StartServices() {
    LoadScene("- {name: Services, AppServicesController: {}}");
    Settle();
    return *AppServicesController::instance();
  }
};

TEST_F(AppServicesTest, StaysOffWhileTheServicesAreMissing) {
  // No controller exists yet. The call must return quietly, as the exact list of errors below
  // leaves no room for another one.
  TavioAnalytics::LogEvent("before any controller");
  appServices().dependencies = {false, "Outdated"};
  StartServices().InitializeServices("ana");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Could not resolve all Test services dependencies: Outdated",
                          "Will not initialize Test services because it is not available."));
  EXPECT_FALSE(appServices().analyticsEnabled);
  EXPECT_THAT(appServices().events, IsEmpty());
}

TEST_F(AppServicesTest, ReportsEachUserUnderTheirOwnIdAndSubscribesOnce) {
  AppServicesController& services = StartServices();
  std::vector<std::string> heard;
  services.onTokenReceived.AddListener(nullptr,
                                       [&](const std::string& token) { heard.push_back(token); });
  services.onMessageReceived.AddListener(
      nullptr, [&](const PushMessage& message) { heard.push_back(message.id); });

  // With no user yet, the services are switched on all the same, but the user id stays unset.
  services.InitializeServices("");
  EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 2U);
  EXPECT_EQ(appServices().analyticsUserId, std::nullopt);
  EXPECT_TRUE(appServices().analyticsEnabled && appServices().crashReportsEnabled &&
              appServices().tokenRegistrationEnabled);
  // The empty name comes last on purpose: after a real user it has to replace the id with "", so
  // bruno's id does not linger.
  for (const char* user : {"ana", "bruno", ""}) {
    // This scene has no controller, so instance() works afterwards only because the first
    // controller outlives the change of scene.
    LoadScene("- {name: Other}");
    AppServicesController::instance()->InitializeServices(user);
    EXPECT_EQ(appServices().analyticsUserId, user);
    EXPECT_EQ(appServices().crashUserId, user);
  }
  // InitializeServices() ran four times by now, yet the permission is asked for once.
  EXPECT_EQ(appServices().permissionRequests, 1);

  appServices().tokenReceived.Invoke("secret");
  appServices().messageReceived.Invoke({"m1"});
  EXPECT_EQ(services.messagingToken(), "secret");
  services.Destroy();
  Step();
  // The controller is gone, so this token must not reach its listeners; otherwise "late" would be
  // a third entry in heard.
  appServices().tokenReceived.Invoke("late");
  EXPECT_THAT(heard, ElementsAre("secret", "m1"));
  // The push token must not show up in any log entry.
  for (const LogEntry& entry : log())
    EXPECT_THAT(entry.text, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(AppServicesTest, LogsAFailedPermissionRequest) {
  // The first error has a code and is logged as "Error.Denied: "; the second has none and loses
  // that prefix, keeping only the line break. The user id is set despite the failure.
  appServices().permissionRequest = {ServiceTask::State::Faulted,
                                     {{"Denied", "No."}, {"", "Oops."}}};
  StartServices().InitializeServices("ana");
  Settle();
  EXPECT_EQ(appServices().crashUserId, "ana");
  EXPECT_THAT(TakeErrors(), ElementsAre("Operation \"RequestPermissionAsync\" encounted an error.",
                                        "Error.Denied: \nNo.", "\nOops."));
}

TEST_F(AppServicesTest, SendsTypedEventsFromScenesAndCode) {
  StartServices();
  LoadScene(R"(
- name: Opened
  TavioAnalyticsBehaviour: {eventName: open, eventParameterType: Long, eventParameterName: n,
                            eventParameterLongValue: 9007199254740993, autoSendOnStart: true}
- name: Bare
  TavioAnalyticsBehaviour: {eventName: tap, eventParameterName: unused}
)");
  // A parameter name without a type is not enough: the event goes out with no parameters.
  Find<TavioAnalyticsBehaviour>("Bare").LogEvent();
  using Type = AppServicesController::ParameterType;
  // The type picks the value: "d" carries "x", 1 and 0.5, and as a Double it sends 0.5. The entry
  // with the default type is dropped.
  TavioAnalytics::LogEvent(
      "mixed", {{Type::Double, "d", "x", 1, 0.5}, {Type{}, "none"}, {Type::String, "s", "x"}});
  TavioAnalytics::LogEvent("count", "n", 3);
  EXPECT_THAT(appServices().events,
              ElementsAre(Pair("open", Parameters{{"n", std::int64_t{9007199254740993}}}),
                          Pair("tap", IsEmpty()), Pair("mixed", Parameters{{"d", 0.5}, {"s", "x"}}),
                          Pair("count", Parameters{{"n", std::int64_t{3}}})));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
