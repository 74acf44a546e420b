#pragma once

#include <string>
#include <vector>

#include "engine/controls/selectable.h"
#include "engine/core/event.h"
#include "engine/graphics/text.h"

namespace VostDigital {

struct DropdownOption {
  std::string text;
};

// In a scene file an option is its text.
void ReadSceneValue(const SceneNode& node, DropdownOption& value);

// Shows the chosen one of its options, and all of them in a list when it is clicked.
class Dropdown : public Selectable,
                 public PointerClickHandler,
                 public SubmitHandler,
                 public KeyHandler {
  REFLECTED(Dropdown, Selectable)

 public:
  // An inactive object that is copied to make the list. Its size is the most that the list gets. It
  // holds one Toggle, which is copied for every option and has a Text in it; the toggle's parent is
  // made as high as the rows, and is the content of a scroll view if they may not fit.
  Ref<SceneObject> listTemplate;
  // Written when the value or the options change.
  Ref<Text> captionText;
  Event<int> onValueChanged;

  const std::vector<DropdownOption>& options() const { return options_; }
  // These three close the list, and raise no event.
  void setOptions(std::vector<DropdownOption> options);
  void AddOptions(const std::vector<DropdownOption>& options);
  void ClearOptions() { setOptions({}); }

  // The index of the chosen option; 0 when there are none.
  int value() const;
  void setValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();

  bool isExpanded() const { return blocker_ != nullptr; }
  void Show();
  void Hide();

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override { Show(); }
  bool OnKey(const KeyEvent& event) override;

 protected:
  // The canvas that covers the screen while the list is open, and holds it.
  virtual SceneObject& CreateBlocker();
  virtual void DestroyBlocker(SceneObject& blocker);

  void Awake() override;
  void OnDisable() override;

 private:
  std::vector<DropdownOption> options_;
  // Limited when it is read, so that a scene may give it before the options.
  int value_ = 0;
  Ref<SceneObject> blocker_;
};

}  // namespace VostDigital
