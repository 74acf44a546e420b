#pragma once

#include <vector>

#include "engine/controls/dropdown.h"

namespace VostDigital {

// The open list of a dropdown. It sits on the parent of the rows, where it gets the keys before the
// scroll view does.
class DropdownList : public Component, public KeyHandler {
  REFLECTED(DropdownList, Component)

 public:
  // Makes the rows, places the list by the dropdown and selects the chosen row.
  void Open(Dropdown& dropdown, SceneObject& list);

  bool OnKey(const KeyEvent& event) override;

 private:
  void AddRows(SceneObject& model);
  void Place(SceneObject& list, float wantedHeight) const;
  // The next option after `from` that starts with the character, round and round; else `from`.
  int NextStartingWith(char32_t character, int from) const;

  Ref<Dropdown> dropdown_;
  std::vector<Ref<SceneObject>> rows_;
};

}  // namespace VostDigital
