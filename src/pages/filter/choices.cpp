/*
 * Passes a switched option on to the screen's shared controller, which holds what was chosen. A
 * toggle's change reaches SendInfo, which sets the option's marks, looks up the controller, writes
 * the value, caption and selected flag, and then raises UpdateInfo. CheckSelection turns the three
 * flags into the state of the search button.
 */
#include "pages/filter/choices.h"

#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital::TavioStudio {

REFLECT(ChoicesController) {
  REFLECT_FIELD(chosenTransfertype);
  REFLECT_FIELD(chosenInvolvement);
  REFLECT_FIELD(chosenCaregiverNumber);
  REFLECT_FIELD(selectedTransferType);
  REFLECT_FIELD(selectedInvolvement);
  REFLECT_FIELD(selectedCaregiverNumber);
  REFLECT_FIELD(transferTypeText);
  REFLECT_FIELD(involvementText);
  REFLECT_FIELD(caregiverText);
  REFLECT_FIELD(searchBt);
  REFLECT_FIELD(circleSearch);
  REFLECT_FIELD(magnifierSearch);
  REFLECT_FIELD(textSearch);
  REFLECT_FIELD(active);
  REFLECT_FIELD(innactive);
  REFLECT_FIELD(UpdateInfo);
  REFLECT_OPERATION(CheckSelection);
  REFLECT_OPERATION(EnableSearchButton);
}

void ChoicesController::CheckSelection() const {
  // One selected criterion is enough; the search does not need all three.
  EnableSearchButton(selectedTransferType || selectedInvolvement || selectedCaregiverNumber);
}

void ChoicesController::EnableSearchButton(bool enable) const {
  // The text is enabled or disabled, while the two graphics only change colour. Each reference may
  // be unset.
  if (textSearch) textSearch->setEnabled(enable);
  for (Graphic* graphic : {magnifierSearch, circleSearch}) {
    if (graphic) graphic->setColor(enable ? active : innactive);
  }
  if (searchBt) searchBt->setInteractable(enable);
}

REFLECT(Choice) {
  REFLECT_FIELD(bTransfer);
  REFLECT_FIELD(bInvolvement);
  REFLECT_FIELD(bCaregiverNumber);
  REFLECT_FIELD(transferType);
  REFLECT_FIELD(involvement);
  REFLECT_FIELD(caregiverNumber);
  REFLECT_FIELD(label);
  REFLECT_FIELD(checkmark);
  REFLECT_FIELD(selectedBg);
  REFLECT_OPERATION(SendInfo);
}

// Enabling can happen many times. Dropping this option's earlier listener first keeps it at one
// SendInfo for each change.
void Choice::OnEnable() {
  auto* toggle = sceneObject().GetComponent<UI::ToggleButton>();
  if (!toggle) return;
  // Only its own: the button's group listens too.
  toggle->OnValueChanged.RemoveListenersOf(this);
  toggle->OnValueChanged.AddListener(this, [this](bool on) { SendInfo(on); });
}

void Choice::SendInfo(bool selected) {
  const auto controllers =
      Service<SceneManager>().FindComponents<ChoicesController>(Inactive::Skip);
  choicesController = controllers.empty() ? nullptr : controllers.front();
  // The marks are set before the controller is checked, so they follow the toggle even on a screen
  // without one.
  for (SceneObject* mark : {checkmark, selectedBg}) {
    if (mark) mark->SetActive(selected);
  }
  if (!choicesController) return;

  ChoicesController& all = *choicesController;
  const std::string words = label ? label->text() : std::string();
  const auto caption = [selected](Text* text, const std::string& chosen, const std::string& none) {
    if (text) text->setText(selected ? chosen : none);
  };
  // The three kinds are tested independently, so an option may stand for more than one.
  if (bTransfer) {
    // Switching off leaves the chosen value as it was, so it means something only while its
    // selected flag is true.
    if (selected) all.chosenTransfertype = transferType;
    caption(all.transferTypeText, words, ChoicesController::GetTransferTypeDefault());
    all.selectedTransferType = selected;
  }
  if (bInvolvement) {
    if (selected) all.chosenInvolvement = involvement;
    caption(all.involvementText, words, ChoicesController::GetInvolvementDefault());
    all.selectedInvolvement = selected;
  }
  if (bCaregiverNumber) {
    if (selected) all.chosenCaregiverNumber = caregiverNumber;
    // A label of "2" gives the caption "2 Cuidadores".
    caption(all.caregiverText, words + " Cuidadores", ChoicesController::GetCaregiverDefault());
    all.selectedCaregiverNumber = selected;
  }
  // Raised last, so that listeners read the new values, captions and flags.
  all.UpdateInfo.Invoke();
}

}  // namespace VostDigital::TavioStudio
