/*
 * Paints a background and a line graphic with the colours at one index of two reflected tables.
 */
#include "pages/content/change_color_behavior.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(ChangeColorBehavior) {
  REFLECT_FIELD(backgroundColorGradient);
  REFLECT_FIELD(lineColorGradient);
}

void ChangeColorBehavior::ChangeColor(TavioImage* background, TavioRawImage* line,
                                      int colorIndex) const {
  // Each table is read only for a graphic that is present.
  if (background) background->setColor(ToColor(backgroundColorGradient.at(colorIndex)));
  if (line) line->setColor(ToColor(lineColorGradient.at(colorIndex)));
}

}  // namespace VostDigital::TavioStudio
