// The sample's messages page, which fetches the conversations as it opens.

#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using MessagesPageTest = SampleAppTest;

TEST_F(MessagesPageTest, OpenedOfflineItSaysAtOnceThatTheServerCannotBeReached) {
  for (const bool online : {false, true}) {
    server.setOnline(online);
    Open("messenger");
    EXPECT_NE(Find("Unreached").activeSelf(), online) << (online ? "online" : "offline");
    Open("home");
  }
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
