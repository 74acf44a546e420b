/*
 * Runs account calls of the controller against the test server: listing and archiving a tutor's
 * tutees, and loading a player's picture.
 */
#include "app/controller_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using AccountTest = ControllerTest;

TEST_F(AccountTest, ATutorArchivesTheSelectedTutee) {
  server.AddPlayer("bia", R"({"tutor":"ana"})");
  const auto tutees = [this] {
    std::string text;
    app().CallTutorGetTutees([&](const auto* list) {
      // Without an answer the callback gets null, which is told apart here from an empty list,
      // whose text stays empty.
      if (!list) text = "none";
      for (const auto& tutee : list ? *list : std::vector<AccountRecords::TuteeData>()) {
        text += tutee.username + (tutee.archived ? " archived" : "");
      }
    });
    Settle();
    return text;
  };
  EXPECT_EQ(tutees(), "bia");

  std::vector<std::int64_t> codes;
  app().currentTuteeUsername = "bia";
  app().CallTuteeArchive(true,
                         [&](std::int64_t code, const std::string&) { codes.push_back(code); });
  // An answer outlives the scene that asked.
  app().LoadScene("Welcome");
  Settle();
  EXPECT_THAT(codes, ElementsAre(200));
  EXPECT_EQ(tutees(), "bia archived");

  server.setOnline(false);
  EXPECT_EQ(tutees(), "none");
  TakeErrors();
}

TEST_F(AccountTest, APictureThatDoesNotLoadLeavesTheLastOne) {
  dataFolder().Put("fileserver/FA/FACE", Picture(4));
  // The file is stored under an upper-case name in a folder of its first two letters, yet the
  // lower-case hash finds it. The second hash has no file, so the picture of the first round has
  // to remain.
  for (const char* hash : {"face", "lost"}) {
    app().LoadPlayerPicture(hash);
    Settle();
    ASSERT_TRUE(app().currentUserPicture);
    EXPECT_EQ(app().currentUserPicture->name, "face");
  }
  EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
