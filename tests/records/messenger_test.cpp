/*
 * Runs the messenger against a test server with a controlled clock, and with faults in replies and
 * files. A case changes messages through the static manager, lets time pass with Await, Advance or
 * Step, and compares three views of the same messages: Summary for memory, InFile for the saved
 * file and OnServer for the server's copy. A star left after a post means that something still has
 * to be sent. Several cases hold a reply, change a message meanwhile, and check after the release
 * that neither side's news is lost.
 */
#include "engine/graphics/texture.h"
#include "records/messenger/messenger_manager.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum MessageStatus;

class MessengerTest : public ServerTest {
 protected:
  using Messenger = MessengerManager;

  // Bruno has written twice in the thread "t", and Ana has read the later message.
  MessengerTest() {
    // The unread message has the lower id. A fetch that simply went on from the highest id, 80,
    // would not bring 57 again, so this data shows how the start of a fetch is chosen.
    server.Put("messenger.json", R"({"threads":[{"id":1,"guid":"t","name":"Class",
        "participants":{"appPlayers":["ana","bruno"]},"messages":[
        {"id":57,"guid":"m57","body":"Hi","status":1,"sender":{"appPlayer":"bruno"}},
        {"id":80,"guid":"m80","body":"Bye","status":3,"sender":{"appPlayer":"bruno"}}]}]})");
    Messenger::OnMessengerUpdated().AddListener(nullptr, [this] { ++updates; });
    Messenger::OnNetworkErrorOccurred().AddListener(nullptr, [this] { ++networkErrors; });
  }

  void Update() { Await(Messenger::UpdateMessenger(app())); }
  std::string LastFetch() { return server.Received("/getmessages/").back().path; }

  // Such as "Hi:2* Bye:3", with the status and a star for a dirty message.
  static std::string Summary(const MessengerData& data = Messenger::threadCollection()) {
    std::vector<std::string> parts;
    for (const auto& thread : data.threads) {
      for (const auto& message : thread->messages) {
        parts.push_back(fmt::format("{}:{}{}", message->body, fmt::underlying(message->status),
                                    message->dirty ? "*" : ""));
      }
    }
    return fmt::to_string(fmt::join(parts, " "));
  }
  std::string OnServer() {
    return Summary(Json::Read<MessengerData>(server.Get("messenger.json")));
  }
  // Reads the file of whoever is signed in without loading it into the manager, so a check here
  // leaves the messages in memory as they are.
  std::string InFile() {
    return Summary(Json::Read<MessengerData>(dataFolder().Get(Messenger::GetMessengerFilePath())));
  }

  int updates = 0, networkErrors = 0;
};

TEST_F(MessengerTest, ReceivedMessagesAreReportedDeliveredAndComeAgainUntilRead) {
  Update();
  EXPECT_THAT(LastFetch(), EndsWith("/demo/ana/0"));
  // Receiving message 57 raises it from 1 to 2, which is reported. Message 80 is already at 3 and
  // is left out.
  EXPECT_THAT(
      BodiesSentTo("/updatestatus"),
      ElementsAre(R"({"appId":"demo","username":"ana","messages":[{"id":57,"status":2}]})"));
  EXPECT_EQ(InFile(), "Hi:2 Bye:3");
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(Messenger::GetUnreadMessagesCount(), 1);
  EXPECT_EQ(Messenger::FindMessage("t", 80), 1);

  // A status only rises: message 80 is at 3 already, so SENT neither lowers it nor makes it dirty.
  Messenger::UpdateMessageStatus("t", "m80", SENT, true);
  Messenger::UpdateMessageStatus("t", "m57", READ, false);
  Messenger::Deserialize();
  EXPECT_EQ(Summary(), "Hi:3* Bye:3");
  Update();
  // With 57 read, the fetch goes on from the highest id, 80. While 57 is unread, a fetch starts
  // from 56, just below it, as later cases check.
  EXPECT_THAT(LastFetch(), EndsWith("/80"));
  EXPECT_EQ(OnServer(), "Hi:3 Bye:3");
  EXPECT_EQ(Messenger::GetUnreadMessagesCount("t"), 0);
}

TEST_F(MessengerTest, AThreadWrittenOfflineReachesTheServerAfterARestart) {
  // An empty guid gets a new one at each call, while a guid in use gives back the thread that has
  // it, whatever name is passed.
  EXPECT_NE(Messenger::CreateThread("", "Empty")->guid, Messenger::CreateThread("", "Empty")->guid);
  const auto thread = Messenger::CreateThread("new", "Plans", {"ana", "carla"});
  thread->label = "private";
  EXPECT_EQ(Messenger::CreateThread("new", "Other"), thread);
  server.setOnline(false);
  const std::string guid = Messenger::CreateMessage("new", "one")->guid;
  Messenger::CreateMessage("new", "two");
  Messenger::UpdateMessageStatus("new", guid, READ, true);
  Advance(10);
  EXPECT_EQ(networkErrors, 1);
  EXPECT_EQ(Messenger::GetUnreadMessagesCount(), 0);
  TakeErrors();

  Restart();
  server.setOnline(true);
  EXPECT_EQ(InFile(), "one:0* two:0*");
  // The thread is posted with its message list empty, and both messages go in a single request of
  // their own. The two threads without messages are not posted, and the label set above is not
  // sent.
  Await(Messenger::PostDirtyMessagesNow());
  EXPECT_THAT(
      BodiesSentTo("/createthread"),
      ElementsAre(R"({"id":0,"appId":"demo","guid":"new","dateCreated":"","lastUpdated":"",)"
                  R"("status":0,"name":"Plans","label":"","creator":{"appPlayer":"ana",)"
                  R"("appPlayerName":"","user":"","userName":""},"participants":{"appId":"",)"
                  R"("guid":"","appPlayers":["ana","carla"],"users":[]},"messages":[]})"));
  EXPECT_EQ(BodiesSentTo("/newmessages").size(), 1);
  EXPECT_EQ(InFile(), "one:1 two:1");
  EXPECT_EQ(Messenger::GetMessage("new", guid)->id, 81);
}

TEST_F(MessengerTest, ABodyIsCleanedAndNeedsAThread) {
  Messenger::CreateThread("new", "Plans");
  // The line break and the zero-width space become one replacement character each; the emoji and
  // the stray byte 0xFF together become three.
  EXPECT_EQ(Messenger::CreateMessage("new", "a\nb\u200Bç 😀\xFF")->body, "a�b�ç ���");
  EXPECT_EQ(Messenger::CreateMessage("lost", "hello"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find thread with guid lost."));
  EXPECT_EQ(Messenger::GetMessages("lost"), std::nullopt);
  EXPECT_EQ(Messenger::GetMessagesCount("lost") + Messenger::GetUnreadMessagesCount("lost"), 0);
  EXPECT_EQ(Messenger::FindMessage("lost", "m"), -1);
}

TEST_F(MessengerTest, WhatChangesDuringARequestStaysAndGoesWithALaterPost) {
  // The server has already taken status 2 when its reply is held, so the reply confirms 2 after
  // the message has gone on to 3. The star must stay, or 3 would not be sent.
  server.Stall({"/updatestatus"}, Dev::When::AfterActing);
  Messenger::UpdateMessenger(app());
  Advance(0.5);
  Messenger::UpdateMessageStatus("t", "m57", READ, true);
  server.Release();
  Await(Messenger::WaitForPost());
  EXPECT_EQ(InFile(), "Hi:3* Bye:3");
  Advance(2);
  EXPECT_EQ(OnServer(), "Hi:3 Bye:3");

  // Each path also serves as the guid of its thread. Message b is written while a request is held,
  // and the reload in between must not drop it; it goes with the queued post.
  for (const char* stalled : {"/createthread", "/newmessages"}) {
    Messenger::CreateThread(stalled, "Plans");
    Messenger::CreateMessage(stalled, "a");
    server.Stall({stalled}, Dev::When::AfterActing);
    Advance(2);
    Messenger::CreateMessage(stalled, "b");
    Messenger::Deserialize();
    EXPECT_TRUE(Messenger::isPostQueued());
    server.Release();
    Advance(3);
  }
  EXPECT_EQ(InFile(), "Hi:3 Bye:3 a:1 b:1 a:1 b:1");
  EXPECT_EQ(OnServer(), InFile());
  EXPECT_EQ(BodiesSentTo("/createthread").size(), 2);
}

TEST_F(MessengerTest, AFetchNeitherLowersAStatusNorDeadlocksWithAPost) {
  Update();
  // The held reply is made while 57 still has status 2 on the server, so it arrives after READ was
  // set and carries the lower status.
  server.Stall({"/getmessages/"}, Dev::When::AfterActing);
  Messenger::UpdateMessenger(app());
  Advance(0.5);
  EXPECT_THAT(LastFetch(), EndsWith("/56"));
  Messenger::UpdateMessageStatus("t", "m57", READ, true);
  const RoutineHandle post = Messenger::PostDirtyMessagesNow();
  server.Stall({"/updatestatus"});
  Advance(0.5);
  EXPECT_EQ(BodiesSentTo("/updatestatus").size(), 1) << "The post waits for the fetch.";

  // The next fetch begins as soon as it can, with the post still under way.
  server.Release();
  ASSERT_TRUE(AdvanceUntil([] { return !Messenger::isGettingData(); }));
  ASSERT_TRUE(Messenger::isPosting());
  const RoutineHandle fetch = Messenger::UpdateMessenger(app());
  EXPECT_EQ(BodiesSentTo("/getmessages/").size(), 2) << "The fetch waits for the post.";
  server.ClearFaults();
  Await(post);
  Await(fetch);
  EXPECT_EQ(OnServer(), "Hi:3 Bye:3");
  EXPECT_EQ(InFile(), "Hi:3 Bye:3");
}

TEST_F(MessengerTest, AnAnswerAboutAnUnknownMessageConfirmsNothing) {
  Update();
  Messenger::CreateMessage("t", "mine");
  Messenger::UpdateMessageStatus("t", "m57", READ, true);
  server.Garble({"/newmessages"}, R"({"messages":[{"id":9,"guid":"other"}]})");
  // The entry for 57 is right, but id 0 matches nothing, and one unknown id voids the whole
  // answer: 57 keeps its star as well.
  server.Garble({"/updatestatus"}, R"({"messages":[{"id":0,"status":3},{"id":57,"status":3}]})");
  Await(Messenger::PostDirtyMessagesNow());
  EXPECT_EQ(Summary(), "Hi:3* Bye:3 mine:0*");
  EXPECT_EQ(TakeErrors().size(), 2);
  Await(Messenger::PostDirtyMessagesNow());
  EXPECT_EQ(OnServer(), "Hi:3 Bye:3 mine:1");
}

TEST_F(MessengerTest, ASignOutKeepsWhatIsUnsentAndTheHistoryComesBack) {
  Update();
  Messenger::CreateMessage("t", "mine");
  server.Stall({"/getmessages/"}, Dev::When::AfterActing);
  Messenger::UpdateMessenger(app());
  Step();
  // The fetch is still held here. Its late reply must not bring back Hi and Bye; only the unsent
  // message stays in the file.
  Messenger::DeleteConfirmed();
  files().operations.clear();
  server.Release();
  Advance(5);
  EXPECT_EQ(InFile(), "mine:0*");
  SignIn("carla");
  Update();
  EXPECT_EQ(InFile(), "");
  EXPECT_THAT(BodiesSentTo("/newmessages"), IsEmpty());

  Restart();
  Await(Messenger::PostDirtyMessagesNow());
  Update();
  EXPECT_EQ(InFile(), "mine:1 Hi:2 Bye:3");
  Update();
  EXPECT_THAT(LastFetch(), EndsWith("/56"));
  // Everything is confirmed by now, so nothing is kept and the file itself goes.
  Messenger::DeleteConfirmed();
  EXPECT_FALSE(files().FileExists(Messenger::GetMessengerFilePath()));
}

TEST_F(MessengerTest, NoFaultOfTheFileCostsAMessage) {
  const std::string path = Messenger::GetMessengerFilePath();
  dataFolder().Put(path, "{");
  EXPECT_FALSE(Messenger::Deserialize());
  EXPECT_EQ(dataFolder().Get(path + ".damaged"), "{");
  Messenger::CreateThread("new", "Plans");
  Messenger::CreateMessage("new", "one");

  Restart();
  // After the restart "one" is only in the file, and "two" cannot be written to it. Once files
  // work again, the next save has to join them with "three" instead of writing over the file.
  files().FailFrom(1);
  Messenger::CreateThread("new", "Plans");
  Messenger::CreateMessage("new", "two");
  EXPECT_EQ(InFile(), "one:0*");
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  files().Heal();
  Messenger::CreateMessage("new", "three");
  EXPECT_EQ(InFile(), "one:0* two:0* three:0*");
}

TEST_F(MessengerTest, InTheLiveModeAMessageMakesItsTripWithoutAFile) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  files().operations.clear();
  Update();
  Messenger::CreateMessage("t", "mine");
  EXPECT_FALSE(Messenger::Deserialize());
  Advance(2);
  const Refetches refetches = Messenger::FetchAgain();
  Settle();
  EXPECT_TRUE(*refetches.at(0).answered);
  EXPECT_EQ(Summary(), "Hi:2 Bye:3 mine:1");
  EXPECT_THAT(files().operations, IsEmpty());
}

TEST_F(MessengerTest, APickedFileBecomesAMessageOnceItIsUploaded) {
  Update();
  packedFolder().Put("photo.png", Texture(4, 4).EncodeToPNG());
  packedFolder().Put("CLIP.MP4", "frames");
  packedFolder().Put("clip.mov", "frames");
  struct Case {
    decltype(&Messenger::CreateAttachment_Image) create;
    // Without a label, no message is made.
    std::string file, label, type;
    // Runs after the picker was asked for and before a file is chosen.
    std::function<void()> meanwhile = [] {};
  };
  const auto image = Messenger::CreateAttachment_Image, video = Messenger::CreateAttachment_Video;
  // The picture goes out as a JPEG and its label follows, from photo.png to photo.jpg. A video
  // keeps its name, and its type comes from the extension, in capitals too. The cases without a
  // message are an empty choice, a file that is no image, a missing file, a refused upload and a
  // change of user, which comes last because ana is not signed in again.
  for (const Case& c :
       std::vector<Case>{{image, "photo.png", "photo.jpg", "image/jpeg"},
                         {video, "CLIP.MP4", "CLIP.MP4", "video/mp4"},
                         {video, "clip.mov", "clip.mov", "application/octet-stream"},
                         {image, ""},
                         {image, "clip.mov"},
                         {video, "gone.mp4"},
                         {image, "photo.png", "", "", [&] { server.Refuse({"/upload"}); }},
                         {image, "photo.png", "", "", [&] { SignIn("bruno"); }}}) {
    SCOPED_TRACE(c.file);
    std::string told;
    c.create("t", [&] { told += "granted "; }, [&](bool isSent) { told += isSent ? "yes" : "no"; });
    c.meanwhile();
    gallery().Choose(c.file.empty() ? "" : packedFolder().path() + '/' + c.file);
    Advance(2);
    EXPECT_EQ(told, c.label.empty() ? "granted no" : "granted yes");
    if (c.label.empty()) continue;
    const auto attachment = Messenger::GetThread("t")->messages.back()->attachments.at(0);
    EXPECT_EQ(attachment.label, c.label);
    EXPECT_EQ(attachment.contentType, c.type);
    EXPECT_THAT(server.Get("messenger.json"), HasSubstr(attachment.content));
  }
  // Three uploads succeed and one is refused; the other four cases end before anything is
  // uploaded.
  EXPECT_EQ(server.Received("/upload").size(), 4);
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
