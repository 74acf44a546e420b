/*
 * Keeps the options and the chosen index, and opens the list on a canvas of its own. Show copies
 * the template under a blocker and hands the copy to a DropdownList, whose rows answer through
 * Hide and setValue. The blocker holds all that is open, and blocker_ is also the mark that the
 * list is open.
 */
#include "engine/controls/dropdown.h"

#include "engine/controls/internal/dropdown_list.h"
#include "engine/controls/toggle.h"
#include "engine/core/runtime.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/event_trigger.h"
#include "engine/layout/layout_element.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

void ReadSceneValue(const SceneNode& node, DropdownOption& value) { value.text = node.AsScalar(); }

REFLECT(Dropdown) {
  REFLECT_FIELD(listTemplate);
  REFLECT_FIELD(captionText);
  REFLECT_PROPERTY(options, setOptions);
  REFLECT_PROPERTY(value, setValue);
  REFLECT_FIELD(onValueChanged);
  REFLECT_OPERATION(SetValueWithoutNotify);
  REFLECT_OPERATION(ClearOptions);
  REFLECT_OPERATION(Show);
  REFLECT_OPERATION(Hide);
}

void Dropdown::setOptions(std::vector<DropdownOption> options) {
  // The open rows carry indexes into the old options, so the list goes before they are replaced.
  Hide();
  options_ = std::move(options);
  if (isAwake()) SetValueWithoutNotify(value());
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
  std::vector<DropdownOption> all = options_;
  all.insert(all.end(), options.begin(), options.end());
  setOptions(std::move(all));
}

int Dropdown::value() const {
  // With three options, 7 reads as 2 and -1 as 0. With none, the inner limit is -1 and the outer
  // one lifts it to 0.
  return std::max(std::min(value_, static_cast<int>(options_.size()) - 1), 0);
}

void Dropdown::setValue(int value) {
  const int before = this->value();
  value_ = value;
  // Limited values are compared: with three options, a change from 2 to 9 shows the same option
  // and raises nothing.
  if (!isAwake() || this->value() == before) return;
  SetValueWithoutNotify(this->value());
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = value;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (captionText) captionText->setText(options_.empty() ? "" : options_[value()].text);
}

void Dropdown::Show() {
  if (blocker_ || !IsUsable() || options_.empty()) return;
  const auto* row = listTemplate ? listTemplate->GetComponentInChildren<Toggle>() : nullptr;
  // The toggle must lie below the template's root, because its parent becomes the content that
  // holds the rows.
  if (!row || &row->sceneObject() == listTemplate ||
      !row->sceneObject().GetComponentInChildren<Text>()) {
    return Log::Write(LogLevel::Error, "The dropdown's list needs a toggle with a text.", this);
  }

  Select();
  blocker_ = &CreateBlocker();
  SceneObject& list = listTemplate->Instantiate(blocker_);
  list.setName("Dropdown List");
  // Looked up again in the copy, since `row` belongs to the template.
  SceneObject& content = *list.GetComponentInChildren<Toggle>()->sceneObject().parent();
  content.AddComponent<DropdownList>().Open(*this, list);
}

void Dropdown::Hide() {
  // blocker_ is emptied before the blocker goes, so a Hide that is called meanwhile finds nothing
  // to do.
  if (SceneObject* blocker = std::exchange(blocker_, nullptr)) DestroyBlocker(*blocker);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) Show();
}

bool Dropdown::OnKey(const KeyEvent& event) {
  if (!hasSelection() || (event.key != Key::Up && event.key != Key::Down)) return false;
  Show();
  return true;
}

SceneObject& Dropdown::CreateBlocker() {
  SceneObject& blocker = SceneObject::Create("Blocker", &sceneObject());
  blocker.AddComponent<LayoutElement>().ignoreLayout = true;
  // Gives the list the scale at which the dropdown itself is seen.
  blocker.AddComponent<CanvasScaler>().scaleFactor = sceneObject().lossyScale().x;
  // Just in front of its own canvas, and still behind a dialog that opens meanwhile.
  const auto* own = sceneObject().GetComponentInParent<Canvas>();
  auto& canvas = blocker.AddComponent<Canvas>();
  canvas.setSortingOrder(own ? own->sortingOrder() : 0);

  const auto hide = [this] { Hide(); };
  blocker.AddComponent<FocusScope>().onCancel.AddListener(this, hide);
  // The list is placed once, for the present screen size, so a resize closes it.
  Service<Stage>().resized.AddListener(&canvas, hide);

  SceneObject& backdrop = SceneObject::Create("Backdrop", &blocker);
  backdrop.setPlacement(SceneObject::Placement::FillParent());
  // Unseen, but it fills the screen and takes the presses beside the list.
  backdrop.AddComponent<Image>().setColor(Color::Clear());
  backdrop.AddComponent<EventTrigger>().onPointerDown.AddListener(this, hide);
  return blocker;
}

void Dropdown::DestroyBlocker(SceneObject& blocker) {
  blocker.SetActive(false);
  blocker.Destroy();
}

void Dropdown::Awake() {
  Selectable::Awake();
  if (listTemplate) listTemplate->SetActive(false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace VostDigital
