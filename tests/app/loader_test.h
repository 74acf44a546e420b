#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/io_utils.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {

// A small course: the root's point has nodes 1 and 2, and the point of node 3 has 3 and 4.
class LoaderTest : public AppTest {
 protected:
  using Mode = AppState::ContentDownloadMode;
  using Names = std::vector<std::string>;

  LoaderTest() { PublishCourse(); }

  // A later version has other files.
  void PublishCourse(std::uint32_t version = 1) {
    const auto file = [version](const char* name) { return fmt::format("{}{}", name, version); };
    Publish({{1, 0, {file("HOME")}, version, "Home"},
             {2, 1, {file("INTRO"), file("HOME")}, version},
             {3, 1, {file("MENU")}, version},
             {4, 3, {file("LESSON")}, version}},
            {{1, "1,2"}, {3, "3,4"}});
  }

  void RestartAndLoad() {
    Restart();
    server.ForgetReceived();
    Load();
  }

  std::size_t CountRequests(std::string_view piece) { return BodiesSentTo(piece).size(); }

  // The collections that have been asked for.
  Names Fetched() {
    Names names;
    for (const char* name :
         {"v2/pages", "apptagnodes", "appdownloadnodes", "appprefs", "v2/pagenodeprefs",
          "v2/nodes-not-allowed", "activity/answers", "progress/pagenode", "progress/pageobject",
          "v2/prefs/", "v2/prefsbypagenode", "v2/teams", "v2/events", "i18n"}) {
      if (CountRequests(fmt::format("GET /tavio/player/{}", name)) > 0) names.emplace_back(name);
    }
    return names;
  }

  // The hashes in the local file store, sorted.
  static Names Stored() {
    Names hashes;
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             AppState::FileServerPersistentDataPath(), absent)) {
      const std::string name = entry.path().filename();
      if (entry.is_regular_file() && name != ".nomedia") hashes.push_back(name);
    }
    std::ranges::sort(hashes);
    return hashes;
  }

  static std::vector<std::uint64_t> FinishedNodes() {
    std::vector<std::uint64_t> nodes;
    for (const auto& record : app().downloadFinishedCollection->collection) {
      nodes.push_back(record.pageNodeId);
    }
    return nodes;
  }

  // Waits for a dialog, presses that button, and gives the dialog.
  Dialog Answer(const std::string& caption) {
    EXPECT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); })) << "No dialog came.";
    Dialog dialog = dialogs().open.at(0);
    dialogs().Press(caption);
    return dialog;
  }

  void RefusePosts() { server.Refuse({.piece = "POST ", .times = Dev::Match::kAlways}); }
};

}  // namespace VostDigital::TavioStudio
