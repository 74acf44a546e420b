#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/activities/activity_manager.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {

// The quiz's page is shown. Its items, in their order, are the nodes 11 to 14: a quiz, an essay, a
// true-or-false and a survey page. Node 20 is an activity without items. A page's id is its node's
// plus 100.
class ActivityTest : public ServerTest {
 protected:
  using Ids = std::vector<std::uint64_t>;
  static constexpr std::uint64_t kQuiz = 10, kEmpty = 20;

  ActivityTest() {
    LoadPages();
    FetchAttempts();
  }

  // As a data load does: none of the learner's attempts is on the server.
  static void FetchAttempts() {
    ActivityManager::SetActivityCollection(std::make_shared<ActivityCollection>(), false);
  }

  static void LoadPages() {
    auto pages = std::make_shared<PageCollection>();
    const auto add = [&](std::uint64_t nodeId, std::uint64_t parentId, PageKind kind) {
      PageData& page = *pages->collection.emplace_back(std::make_shared<PageData>());
      page.id = nodeId + 100;
      page.setKind(kind);
      page.pageNode->id = nodeId;
      page.pageNode->parentId = parentId;
      page.pageNode->idx = nodeId % 10;
    };
    add(1, 0, PageKind::Page);
    add(kQuiz, 1, PageKind::Activity);
    add(kEmpty, 1, PageKind::Activity);
    add(14, kQuiz, PageKind::Survey);
    add(12, kQuiz, PageKind::Essay);
    add(11, kQuiz, PageKind::Quiz);
    add(13, kQuiz, PageKind::TrueFalse);
    app().setPageCollection(pages);
    app().appData = std::make_shared<AppData>();
    app().currentNodeId = kQuiz;
  }

  // Forgets every attempt and setting, for the next case of a table.
  static void StartAfresh() {
    ActivityManager::DeleteAll(true);
    LoadPages();
    FetchAttempts();
    app().lastTeamEventDispatched = nullptr;
    app().opened.clear();
  }

  static PageNodeFK& node(std::uint64_t id = kQuiz) { return *app().FindPageByNode(id)->pageNode; }
  static ActivityManager::Attempt latest(std::uint64_t id = kQuiz) {
    return ActivityManager::GetLastAttemptActivity(id);
  }
  static std::uint64_t lastOpened() { return app().opened.empty() ? 0 : app().opened.back().first; }

  static std::string InMinutes(double minutes) {
    return ExtensionUtils::ToISOString(DateTime::UtcNow() + TimeSpan::FromMinutes(minutes));
  }

  static ActivityManager::ItemAnswer AnswerTo(std::uint64_t itemId, float grade) {
    auto answer = std::make_shared<ActivityItemAnswer>();
    answer->pageData.id = itemId + 100;
    answer->grade = grade;
    answer->elapsedTime = 2;
    return answer;
  }
  static void Answer(std::uint64_t itemId, float grade) {
    ActivityManager::AddActivityItemAnswer(kQuiz, AnswerTo(itemId, grade));
  }

  static Ids AnsweredItems(const ActivityManager::Attempt& attempt = latest()) {
    Ids ids;
    for (const auto& answer : attempt->activityItemAnswers)
      ids.push_back(answer->pageData.id - 100);
    return ids;
  }
  static Ids PresentedItems() {
    Ids ids;
    const auto items = ActivityManager::GetCurrentActivityChildren();
    for (const auto& item : items.value_or(ActivityItems())) ids.push_back(item->id);
    return ids;
  }

  void PressButton(const std::string& caption) {
    dialogs().Press(caption);
    Step();
  }
};

}  // namespace VostDigital::TavioStudio
