#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "uiext/drag/drag_panel_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

// Checks a word that is dropped on the drop panel beside it: one of those that `accepts` names
// stays, and any other goes back to where it began. Either way it says so, with the word's text.
class SortingBasket : public Component {
  REFLECTED(SortingBasket, Component)

 public:
  // The names of the panels that belong here, separated by commas.
  std::string accepts;
  // UI texts with "{0}" for the word.
  std::string rightKey, wrongKey;
  Event<const std::string&> OnSaid;

  // For the drop panel's OnDragDrop.
  void Check(Libs::UIExtensions::DragPanelBehaviour* panel) const;
};

}  // namespace VostDigital::TavioStudio::Sample
