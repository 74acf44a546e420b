#include "sample/scripts/sign_out_question.h"

#include "app/app_controller.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(SignOutQuestion) { REFLECT_OPERATION(Ask); }

void SignOutQuestion::Ask() const {
  const bool reached = RuntimeServerManager::lastRequestReachedServer();
  Service<Dialogs>().Show({
      AppState::GetI18n("sample.sign.out.question"),
      AppState::GetI18n(reached ? "sample.sign.out.again" : "sample.sign.out.offline"),
      {AppState::GetI18n("sample.profile.sign.out"),
       [] {
         if (AppController* app = AppController::instance()) app->CallPlayerLogout();
       }},
      DialogButton{AppState::GetI18n("app.cancel")},
  });
}

}  // namespace VostDigital::TavioStudio::Sample
