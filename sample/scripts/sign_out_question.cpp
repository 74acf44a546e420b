/*
 * Asks whether the server answers, under the loading overlay, and then shows a dialog whose text
 * depends on that and on the team token. Signing out itself is left to the controller, from the
 * dialog's button.
 */
#include "sample/scripts/sign_out_question.h"

#include "app/app_controller.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "server/server_check.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

// A team member goes back to the team's list, which the device keeps, and needs no key there.
const char* AfterSigningOut(bool isTeamMember, bool reached) {
  // A team member with no answer from the server gets "sample.sign.out.team.offline".
  if (isTeamMember) return reached ? "sample.sign.out.team" : "sample.sign.out.team.offline";
  return reached ? "sample.sign.out.again" : "sample.sign.out.offline";
}

}  // namespace

REFLECT(SignOutQuestion) { REFLECT_OPERATION(Ask); }

void SignOutQuestion::Ask() {
  if (isChecking_) return;
  StartRoutine(AskCoroutine());
}

Routine SignOutQuestion::AskCoroutine() {
  AppController& app = AppController::Current();
  isChecking_ = true;
  app.ShowLoadingOverlay(false);
  const bool reached = co_await ServerCheck::Answers(*this);
  app.HideLoadingOverlay();
  // The check is over before the dialog opens, so the flag guards the wait and not the question.
  isChecking_ = false;

  Service<Dialogs>().Show({
      AppState::GetI18n("sample.sign.out.question"),
      AppState::GetI18n(AfterSigningOut(!app.currentTeamToken.empty(), reached)),
      {AppState::GetI18n("sample.profile.sign.out"),
       [] {
         // Looked up again at the press, when the controller may be gone.
         if (AppController* app = AppController::instance()) app->CallPlayerLogout();
       }},
      DialogButton{AppState::GetI18n("app.cancel")},
  });
}

}  // namespace VostDigital::TavioStudio::Sample
