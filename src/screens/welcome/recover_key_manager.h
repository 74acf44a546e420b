#pragma once

#include <cstdint>
#include <string>

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "foundation/scene/dynamic_events.h"
#include "uiext/buttons/toggle_button.h"

namespace VostDigital::TavioStudio {

// Asks the server to send a lost key again, by e-mail or by SMS. It sits on its panel's object.
class RecoverKeyManager : public Component {
  REFLECTED(RecoverKeyManager, Component)

 public:
  Ref<Libs::UIExtensions::ToggleButton> email_TB, sms_TB;
  Ref<InputField> email_IF;
  Ref<Dropdown> CCode_DD;
  // Three children: the country, and what holds the area code and the number.
  Ref<SceneObject> sms;
  Ref<Button> sendBtn;
  Ref<SceneObject> errorTxt;

  Event<> OnRecoverSuccess, OnErrorUnknown;
  DynamicStringEvent OnRecoverError, OnRecoverErrorDueNetwork;
  // True while the server is asked.
  DynamicBoolEvent OnBusyChanged;

  void SendRecovery();
  // Empties the fields. A panel that is closed opens with the e-mail chosen.
  void ClearInputConfig(bool close);

 protected:
  void Start() override;

 private:
  InputField& areaCodeField() const;
  InputField& numberField() const;
  void IsFormReady();
  void GetOnToggle();
  Routine Send();
  void HandleAnswer(std::int64_t code, const std::string& error);
  void CloseRecoverPanel();

  std::string email_, phone_;
};

}  // namespace VostDigital::TavioStudio
