/*
 * Checks the file service and the settings stored through it, with real files in a temporary data
 * folder. Faults come from three sides: FailOnce makes a chosen file operation fail, a resource
 * limit makes the system refuse bytes, and a killed child process leaves work half done. After
 * each the old content must still be there, and Restart shows what a new start reads back from
 * disk.
 */
#include <csignal>
#include <limits>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/device/device_test.h"

namespace VostDigital {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class FilesTest : public DeviceTest {};

TEST_F(FilesTest, WritesListsMovesAndDeletes) {
  // The zero byte and 0xff show that content is handled as bytes with a length, neither as a C
  // string nor as UTF-8.
  const std::string bytes = "a\0\xff"s;
  ASSERT_TRUE(files().Write("apps/AB/b.json", bytes));
  // An absolute path is accepted as long as it lies in the data folder, and missing parent folders
  // are created.
  ASSERT_TRUE(files().Write(dataFolder().path() + "/apps/AB/a/.nomedia", ""));
  EXPECT_EQ(*files().Read("apps/AB/b.json"), bytes);
  EXPECT_THAT(*files().List("apps/AB"),
              ElementsAre(FolderEntry{"a", true}, FolderEntry{"b.json", false}));
  EXPECT_FALSE(files().FileExists("apps"));
  EXPECT_FALSE(files().FolderExists("apps/AB/b.json"));
  // The system's file calls would stop at the zero byte and find b.json, so such a path has to be
  // turned down before it gets there.
  EXPECT_FALSE(files().FileExists("apps/AB/b.json\0.mp4"s));
  EXPECT_THAT(files().Read("missing").error(), HasSubstr("missing"));
  EXPECT_FALSE(files().List("missing"));
  EXPECT_FALSE(files().Write("apps/AB/b.json/below", "x"));

  ASSERT_TRUE(files().Move("apps/AB", "new/place"));
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("new/place/a/.nomedia", "new/place/b.json"));
  EXPECT_TRUE(files().Delete("new"));
  // Deleting what is already gone counts as success.
  EXPECT_TRUE(files().Delete("new"));
  EXPECT_THAT(dataFolder().AllFiles(), IsEmpty());
}

TEST_F(FilesTest, ChangesNothingOutsideTheDataFolder) {
  packedFolder().Put("theirs", "old");
  dataFolder().Put("apps/mine", "old");
  const std::string& data = dataFolder().path();
  const std::string theirs = packedFolder().path() + "/theirs";

  // "-twin" begins with the same letters as the data folder but is its neighbour, so comparing
  // plain string prefixes is not enough. The data folder itself is refused, also when spelled
  // "/./" or left empty. "apps/x/../mine" is refused although it would end up inside.
  for (const std::string& path : {theirs, "../.." + theirs, data + "-twin/file", data, data + "/./",
                                  ""s, "apps/x/../mine"s, "apps/mine\0x"s}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files().Write(path, "new"));
    EXPECT_FALSE(files().Delete(path));
    EXPECT_FALSE(files().Move("apps/mine", path));
    EXPECT_FALSE(files().Move(path, "taken"));
  }
  EXPECT_FALSE(files().CreateFolder(packedFolder().path() + "/new"));
  // Only changes are confined to the data folder; this file in the packed folder can still be
  // read.
  EXPECT_EQ(*files().Read(theirs), "old");
  EXPECT_EQ(dataFolder().Get("apps/mine"), "old");
}

TEST_F(FilesTest, AWriteThatFailsAnywhereLeavesTheOldFileAndNoLitter) {
  dataFolder().Put("file", "old");
  // FailOnce(step) lets the operation with that number fail, so the loop breaks the write at each
  // of three points. A write that gains an operation needs a higher bound here.
  for (int step = 1; step <= 3; ++step) {
    files().FailOnce(step);
    EXPECT_FALSE(files().Write("file", "new"));
    EXPECT_EQ(dataFolder().Get("file"), "old");
    EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("file"));
  }
}

TEST_F(FilesTest, AWriteCutShortByTheSystemCannotBeCommitted) {
  dataFolder().Put("file", "old");
  auto writer = files().BeginWrite("file");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered, because a process may raise it again up to the hard limit. The
  // text has 21 bytes, of which at most 4 fit.
  const rlimit fourBytes{4, before.rlim_max};
  // By default SIGXFSZ ends the process. When it is ignored, the write returns an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fourBytes);
  const Status appended = (*writer)->Append("too long for the disk");
  // The limit holds for the whole process, so it is lifted before the checks, whose own output
  // might go to a file.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(appended);
  // A writer remembers a failed Append, so even a caller who overlooks it cannot replace the old
  // file with half of the new one.
  EXPECT_FALSE((*writer)->Commit());
  EXPECT_EQ(dataFolder().Get("file"), "old");
}

TEST_F(FilesTest, AKillKeepsWhatWasSavedAndTheNextStartSweepsWhatWasNot) {
  dataFolder().Put("file", "old");
  const pid_t child = fork();
  if (child == 0) {
    settings().SetString("language", "pt_BR");
    auto writer = files().BeginWrite("file");
    static_cast<void>((*writer)->Append("ha"));
    // SIGKILL cannot be caught: no destructor runs and the unfinished file stays behind. The
    // setting survives because it was saved at once, not at exit.
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);
  // The three are "file", the settings and the unfinished write, which the restart then removes.
  EXPECT_THAT(dataFolder().AllFiles(), SizeIs(3));

  Restart();
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("file", "settings.json"));
  EXPECT_EQ(dataFolder().Get("file"), "old");
  EXPECT_EQ(settings().GetString("language"), "pt_BR");
}

class SettingsTest : public DeviceTest {};

TEST_F(SettingsTest, ValuesSurviveARestart) {
  settings().SetString("a \"key\"", "Jo\u00e3o\n");
  settings().SetString("empty", "");
  settings().SetInt("int", std::numeric_limits<int>::min());
  settings().SetFloat("float", 1.0f / 3);
  settings().SetInt("gone", 1);
  settings().DeleteKey("gone");
  Restart();

  EXPECT_EQ(settings().GetString("a \"key\""), "Jo\u00e3o\n");
  // A stored empty string is a value, so the fallback is not used.
  EXPECT_EQ(settings().GetString("empty", "fallback"), "");
  EXPECT_EQ(settings().GetInt("int"), std::numeric_limits<int>::min());
  EXPECT_EQ(settings().GetFloat("float"), 1.0f / 3);
  // A stored value that is no whole number gives the fallback instead of being rounded.
  EXPECT_EQ(settings().GetInt("float", 7), 7);
  EXPECT_FALSE(settings().HasKey("gone"));

  // Setting a value that is already there must not write the file again.
  settings().SetString("empty", "");
  EXPECT_THAT(files().PathsOf(FileOperation::Kind::Commit), IsEmpty());
}

TEST_F(SettingsTest, NoSingleFaultLosesAValue) {
  // Each round starts from a file that holds only "old" and breaks one operation of the next save.
  // The new value stays in memory despite the logged error, and the save of "second" brings it to
  // disk too.
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    dataFolder().Put("settings.json", R"([{"key":"old","value":"1"}])");
    Restart();
    files().FailOnce(step);
    settings().SetInt("first", 2);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(settings().GetInt("first"), 2);
    settings().SetInt("second", 3);

    Restart();
    EXPECT_EQ(settings().GetInt("old"), 1);
    EXPECT_EQ(settings().GetInt("first"), 2);
    EXPECT_EQ(settings().GetInt("second"), 3);
  }
}

TEST_F(SettingsTest, ADamagedFileCountsAsEmpty) {
  // An empty file, JSON cut off inside a value, bytes that are no text, and an object where a list
  // belongs. Each costs one warning, and the next save makes the file usable again.
  for (const char* damaged : {"", R"([{"key":"key","value":"a)", "\x01\xfe", "{}"}) {
    dataFolder().Put("settings.json", damaged);
    Restart();
    EXPECT_FALSE(settings().HasKey("key"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
    settings().SetString("key", "new");
    Restart();
    EXPECT_EQ(settings().GetString("key"), "new");
  }
}

}  // namespace
}  // namespace VostDigital
