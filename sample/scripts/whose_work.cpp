/*
 * Keeps the tutor's choice of learner in the preferences and compares it with the controller's
 * current tutee to decide whose attempts are read. The two can differ: the choice outlasts a
 * restart, while the records have to be loaded again. Work counts as the learner's only when both
 * agree, and ShownWork turns that answer into a page's text and events.
 */
#include "sample/scripts/whose_work.h"

#include <utility>

#include <fmt/format.h>

#include "app/app_controller.h"
#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"
#include "prefs/tavio_player_prefs.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace WhoseWork {
namespace {

constexpr const char* kLearnerKey = "chosenLearner";
constexpr const char* kLearnerNameKey = "chosenLearnerName";

// Ignores case, so a choice kept as "Learner1" matches a tutee loaded as "learner1". Without a
// tutee nothing matches, not even an empty name.
bool IsTutee(const std::string& username) {
  const std::string& tutee = AppState::Current().currentTuteeUsername;
  return !tutee.empty() && ToLowerInvariant(tutee) == ToLowerInvariant(username);
}

}  // namespace

std::string ChosenLearner() { return TavioPlayerPrefs::GetString(kLearnerKey, ""); }

std::string ChosenLearnerName() {
  std::string name = TavioPlayerPrefs::GetString(kLearnerNameKey, "");
  return name.empty() ? ChosenLearner() : name;
}

bool IsLearners() {
  const std::string learner = ChosenLearner();
  return !learner.empty() && IsTutee(learner);
}

void Choose(const std::string& username, const std::string& name, std::function<void()> done) {
  Remember(username, name);
  AppController::Current().CallTuteeSync(username, std::move(done));
}

void Remember(const std::string& username, const std::string& name) {
  TavioPlayerPrefs::SetString(kLearnerKey, username);
  // Clearing the choice clears the name with it; otherwise ChosenLearnerName would go on returning
  // the old one.
  TavioPlayerPrefs::SetString(kLearnerNameKey, username.empty() ? "" : name);
}

bool Resume(std::function<void()> done) {
  const std::string learner = ChosenLearner();
  // Once the tutee is the chosen learner this returns false, which keeps the page that ShownWork
  // opens again from loading and reopening without end.
  if (learner.empty() || IsTutee(learner)) return false;
  AppController::Current().CallTuteeSync(learner, std::move(done));
  return true;
}

std::shared_ptr<ActivityAnswer> LastAttempt(std::uint64_t nodeId) {
  return OnAttempts([nodeId](auto facade) { return facade.GetLastAttemptActivity(nodeId); });
}

}  // namespace WhoseWork

REFLECT(ShownWork) {
  REFLECT_FIELD(key);
  REFLECT_FIELD(resume);
  REFLECT_FIELD(OnLearner);
  REFLECT_FIELD(OnOwn);
}

// Before OnOwn, which may hide this object.
void ShownWork::OnEnable() {
  if (resume) {
    // Captures nothing of this component, which may be gone by the time the records are loaded.
    WhoseWork::Resume([] {
      // The same page again takes no place in the history.
      AppState& app = AppState::Current();
      app.LoadPageByNode(app.currentNodeId, {});
    });
  }
  Tell();
}

void ShownWork::Tell() const {
  if (!WhoseWork::IsLearners()) {
    OnOwn.Invoke();
    return;
  }
  if (auto* text = sceneObject().GetComponent<Text>(); text && !key.empty()) {
    text->setText(
        fmt::format(fmt::runtime(AppState::GetI18n(key)), WhoseWork::ChosenLearnerName()));
  }
  OnLearner.Invoke();
}

}  // namespace VostDigital::TavioStudio::Sample
