#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/model/activities.h"
#include "records/activities/activity_manager.h"

namespace VostDigital::TavioStudio::Sample {

// Whose work the sample's pages show: the signed-in player's own, or that of the learner whom a
// tutor has chosen on the page of her learners. The choice is a preference of the tutor's own, so
// that it is hers alone, and holds after a restart; the controller's tutee holds that learner's
// records. What only the player's own stores know, such as the pages visited, is not shown for a
// learner.
namespace WhoseWork {

// The chosen learner's user name and the name to show; empty when the work is the player's own.
std::string ChosenLearner();
std::string ChosenLearnerName();
// A learner is chosen and their records are loaded: the tutee's attempts are the ones shown.
bool IsLearners();

// Makes `username` the learner whose work is shown, or nobody for an empty name, and then calls
// `done`. The learner's records are fetched behind the loading overlay.
void Choose(const std::string& username, const std::string& name, std::function<void()> done);
// Only keeps the choice, for a tutee whose records are loaded otherwise.
void Remember(const std::string& username, const std::string& name);
// Loads again the records of the learner chosen before a restart. False when there is nothing to
// load; otherwise `done` is called once they are.
bool Resume(std::function<void()> done);

// Calls `work` with the facade of the attempts shown.
template <class Work>
decltype(auto) OnAttempts(Work&& work) {
  return IsLearners() ? work(ActivityManagerTutee{}) : work(ActivityManager{});
}
// The last attempt at an activity of whoever's work is shown; null when there is none.
std::shared_ptr<ActivityAnswer> LastAttempt(std::uint64_t nodeId);

}  // namespace WhoseWork

// Says whose work a page shows, each time it is enabled: the chosen learner's name in the place of
// "{0}" of the UI text `key`, in the Text beside it, after OnLearner; or OnOwn when the work is the
// player's own. With `resume`, it first loads again the records of a learner chosen before a
// restart, and then opens the page again, so that all of it shows their work.
class ShownWork : public Component {
  REFLECTED(ShownWork, Component)

 public:
  std::string key;
  bool resume = false;
  Event<> OnLearner, OnOwn;

 protected:
  void OnEnable() override;

 private:
  void Tell() const;
};

}  // namespace VostDigital::TavioStudio::Sample
