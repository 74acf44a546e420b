#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "pages/controls/tavio_controls.h"

namespace VostDigital::TavioStudio {

// The colours of the first rows of a list of pages.
class ChangeColorBehavior : public Component {
  REFLECTED(ChangeColorBehavior, Component)

 public:
  std::vector<Color32> backgroundColorGradient{{0, 176, 240}, {0, 176, 197}, {0, 176, 132}};
  std::vector<Color32> lineColorGradient{{0, 113, 154}, {0, 113, 154}, {0, 113, 51}};

  // Either graphic may be null. Throws std::out_of_range for an index that a table lacks.
  void ChangeColor(TavioImage* background, TavioRawImage* line, int colorIndex) const;
};

}  // namespace VostDigital::TavioStudio
