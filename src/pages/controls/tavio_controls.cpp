/*
 * Registers the template controls for reflection and implements the few methods they add. The
 * image controls share their picture through the controller, and the input field turns two keys
 * into a decimal point.
 */
#include "pages/controls/tavio_controls.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(TavioButton) {}
REFLECT(TavioDropdown) {}
REFLECT(TavioScrollRect) {}
REFLECT(TavioScrollbar) {}
REFLECT(TavioSlider) {}
REFLECT(TavioText) {}
REFLECT(TavioToggle) {}
REFLECT(TavioGradientImage) {}
REFLECT(TavioToggleButton) {}
REFLECT(TavioStateButton) {}
REFLECT(TavioSwipeButton) {}
REFLECT(TavioLongPressButton) {}
REFLECT(TavioRepeatButton) {}
REFLECT(TavioDragButton) {}
REFLECT(TavioMaterialIcon) {}
REFLECT(TavioInputField) {}
REFLECT(TavioImage) { REFLECT_OPERATION(Share); }
REFLECT(TavioRawImage) { REFLECT_OPERATION(Share); }

void TavioImage::Share() { AppController::ShareBinaryContent(*this, "sprite"); }
void TavioRawImage::Share() { AppController::ShareBinaryContent(*this, "texture"); }

bool TavioInputField::OnKey(const KeyEvent& event) {
  // Key by key rather than once a frame, so that the point keeps its place among fast digits.
  const bool isPoint = event.key == Key::Comma || event.key == Key::KeypadPeriod;
  // A key that fails any of these conditions takes the base class's normal path.
  if (!isPoint || !isFocused() || readOnly || contentType() != ContentType::DecimalNumber) {
    return ImprovedInputField::OnKey(event);
  }
  // The point goes at the end, so "12" becomes "12.". "1.5" stays as it is, but the key is still
  // consumed.
  if (text().find('.') == std::string::npos) setText(text() + '.');
  return true;
}

}  // namespace VostDigital::TavioStudio
