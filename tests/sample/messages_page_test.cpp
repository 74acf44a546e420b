// The sample's messages page, which fetches the conversations as it opens.

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "records/messenger/messenger_manager.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

// Titles and WritingTo read what the page shows, while MessagesOf reads the conversations that
// MessengerManager holds, so a test can check both the screen and where a message went.
// OpenFetched comes before a check of the rows, since it waits for the first title to appear.
class MessagesPageTest : public SampleAppTest {
 protected:
  // The titles of the rows shown, in their order.
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (SceneObject* row : Find("Rows").children()) {
      // An inactive child is not on the screen, so its title would count a row that the learner
      // cannot see.
      if (!row->activeSelf()) continue;
      for (const SceneObject* part : row->Subtree()) {
        if (part->name() == "Title") titles.push_back(part->GetComponent<Text>()->text());
      }
    }
    return titles;
  }
  void OpenFetched() {
    Open("messenger");
    ASSERT_TRUE(AdvanceUntil([] { return !Titles().empty(); }));
  }
  void Write(const std::string& words) {
    Click("Write/Input");
    Type(words);
    PressKey(Key::Enter);
    Settle();
  }
  void SpeakPortuguese() {
    app().SetCurrentLanguage("pt_BR");
    app().ProceedAfterSelectLanguage();
    AwaitPage("home");
  }
  // The bodies of the messages of the conversation with that name.
  static std::vector<std::string> MessagesOf(const std::string& thread) {
    // Conversations that share the name are joined in their order, and an unknown name gives an
    // empty list.
    std::vector<std::string> bodies;
    for (const auto& shown : MessengerManager::threadCollection().threads) {
      if (shown->name != thread) continue;
      for (const auto& message : shown->messages) bodies.push_back(message->body);
    }
    return bodies;
  }
  static std::string WritingTo() { return Find<Text>("Write/Label").text(); }
};

using Lines = std::vector<std::string>;

TEST_F(MessagesPageTest, OpenedOfflineItSaysAtOnceThatTheServerCannotBeReached) {
  for (const bool online : {false, true}) {
    server.setOnline(online);
    Open("messenger");
    // Nothing is awaited after opening, so the note must be right at once. Offline it is active,
    // true against false, and online it is hidden, false against true; equal values fail.
    EXPECT_NE(Find("Unreached").activeSelf(), online) << (online ? "online" : "offline");
    Open("home");
  }
  TakeErrors();
}

TEST_F(MessagesPageTest, AMessageGoesToTheConversationShownAndChosen) {
  OpenFetched();
  EXPECT_EQ(WritingTo(), "A message in “Questions for Clara”, sent with Enter");
  Write("Is the Moon a planet?");
  SpeakPortuguese();
  // The change of language ends on the home page, so the messages are opened again before anything
  // is read or written.
  OpenFetched();
  // Her English exchange follows the conversation of the language she reads now.
  EXPECT_EQ(Titles(), (Lines{"Clara Nunes · Perguntas para a Clara",
                             "Clara Nunes · Questions for Clara", "Você · Questions for Clara"}));
  EXPECT_EQ(WritingTo(), "Uma mensagem em “Perguntas para a Clara”, enviada com Enter");
  Write("A Lua é um planeta?");
  EXPECT_EQ(
      MessagesOf("Perguntas para a Clara"),
      (Lines{"Escreva para mim aqui se uma lição não estiver clara.", "A Lua é um planeta?"}));

  // A row chooses its conversation.
  Click(RowSaying("Rows", "Is the Moon a planet?"));
  Settle();
  EXPECT_EQ(WritingTo(), "Uma mensagem em “Questions for Clara”, enviada com Enter");
  Write("Or a star?");
  // The last two were written on either side of the change of language, and still share one
  // conversation.
  EXPECT_EQ(MessagesOf("Questions for Clara"), (Lines{"Write to me here if a lesson is not clear.",
                                                      "Is the Moon a planet?", "Or a star?"}));
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
