#pragma once

#include <cstdint>
#include <memory>
#include <stack>
#include <string>

#include "app/app_controller.h"

namespace VostDigital::TavioStudio {

// Opens pages and keeps the history. The history and the current page change together, and only
// once nothing can refuse the page any more.
class Navigator {
 public:
  enum class Move { Link, Back, Forward };

  struct Request {
    std::shared_ptr<PageData> page;
    std::string linkParams;
    Move move = Move::Link;
  };

  explicit Navigator(AppController& app) : app_(app) {}

  // False for a page that is missing or not allowed.
  bool Open(Request request);
  bool OpenPage(std::uint64_t pageId, std::string linkParams, Move move = Move::Link);
  bool OpenNode(std::uint64_t nodeId, std::string linkParams);
  Routine OpenFromBundle(std::shared_ptr<SceneBundle> bundle, std::shared_ptr<PageData> page);
  // Without that template the learner is told, and the scene stays.
  Routine LoadTemplate(std::uint64_t templateId);

  // Back or forward.
  Routine Go(Move move);
  void GoToRoot();
  void GoUp();
  void ForgetHistory();

 private:
  using History = std::stack<std::uint64_t>;

  Routine OpenCoroutine(Request request);
  // False when the learner refuses.
  Task<bool> UpdateBranch(std::uint64_t nodeId);
  bool LacksFiles(std::uint64_t nodeId) const;
  void OfferRetry(const Request& request);
  void MakeCurrent(const Request& request);
  void RecordInHistory(std::uint64_t pageId, Move move);
  History& HistoryTowards(Move move) const;

  AppController& app_;
  // How many pages have been made current.
  std::uint64_t shownCount_ = 0;
};

}  // namespace VostDigital::TavioStudio
