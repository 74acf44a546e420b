/*
 * Declares the controls of template scenes as thin subclasses of UI library classes, each marked
 * as an ITavioComponent and given a menu entry. A macro makes those that add nothing more, while
 * the input field and the two image controls are written out because they override a method. Each
 * class declared with REFLECTED here has its REFLECT block in the source file, so a new control
 * needs both.
 */
#pragma once

#include <string_view>

#include "app/template_parts.h"
#include "pages/controls/tavio_component.h"
#include "uiext/buttons/drag_button.h"
#include "uiext/buttons/long_press_button.h"
#include "uiext/buttons/repeat_button.h"
#include "uiext/buttons/state_button.h"
#include "uiext/buttons/swipe_button.h"
#include "uiext/buttons/toggle_button.h"
#include "uiext/controls/improved_controls.h"
#include "uiext/controls/improved_input_field.h"
#include "uiext/controls/improved_scroll_rect.h"
#include "uiext/graphics/gradient_graphic.h"
#include "uiext/graphics/improved_image.h"
#include "uiext/graphics/improved_text.h"

// The controls that template scenes are built from: a stable vocabulary over the UI library.

namespace VostDigital::TavioStudio {

namespace UI = Libs::UIExtensions;

// Makes a whole class from a name, a base and a menu entry. Base serves both the inheritance and
// REFLECTED, so the two cannot disagree. An entry of `{}` gives an empty kMenuEntry, as for
// TavioDragButton. The expansion brings its own semicolon, so uses have none.
#define PLAIN_TAVIO_CONTROL(Type, Base, menuEntry)            \
  class Type : public Base, public ITavioComponent {          \
    REFLECTED(Type, Base)                                     \
   public:                                                    \
    static constexpr std::string_view kMenuEntry = menuEntry; \
  };

// Expands to a class TavioButton that derives from UI::ImprovedButton and ITavioComponent and adds
// only the reflection declaration and kMenuEntry.
PLAIN_TAVIO_CONTROL(TavioButton, UI::ImprovedButton, "Tavio UI/Tavio Button")
PLAIN_TAVIO_CONTROL(TavioDropdown, UI::ImprovedDropdown, "Tavio UI/Tavio Dropdown")
PLAIN_TAVIO_CONTROL(TavioScrollRect, UI::ImprovedScrollRect, "Tavio UI/Tavio Scroll Rect")
PLAIN_TAVIO_CONTROL(TavioScrollbar, UI::ImprovedScrollbar, "Tavio UI/Tavio Scrollbar")
PLAIN_TAVIO_CONTROL(TavioSlider, UI::ImprovedSlider, "Tavio UI/Tavio Slider")
PLAIN_TAVIO_CONTROL(TavioText, UI::ImprovedText, "Tavio UI/Tavio Text")
PLAIN_TAVIO_CONTROL(TavioToggle, UI::ImprovedToggle, "Tavio UI/Tavio Toggle")
PLAIN_TAVIO_CONTROL(TavioGradientImage, UI::GradientGraphic, "Tavio UI/Tavio Gradient Image")
PLAIN_TAVIO_CONTROL(TavioToggleButton, UI::ToggleButton, "Tavio UI/Tavio Toggle Button")
PLAIN_TAVIO_CONTROL(TavioStateButton, UI::StateButton, "Tavio UI/Tavio State Button")
PLAIN_TAVIO_CONTROL(TavioSwipeButton, UI::SwipeButton, "Tavio UI/Tavio Swipe Button")
PLAIN_TAVIO_CONTROL(TavioLongPressButton, UI::LongPressButton, "Tavio UI/Tavio Long Press Button")
PLAIN_TAVIO_CONTROL(TavioRepeatButton, UI::RepeatButton, "Tavio UI/Tavio Repeat Button")
PLAIN_TAVIO_CONTROL(TavioDragButton, UI::DragButton, {})
PLAIN_TAVIO_CONTROL(TavioMaterialIcon, IconGlyph, "Tavio UI/Tavio Material Icon")

#undef PLAIN_TAVIO_CONTROL

// In a decimal field, the comma key adds the decimal point.
class TavioInputField : public UI::ImprovedInputField, public ITavioComponent {
  REFLECTED(TavioInputField, UI::ImprovedInputField)

 public:
  // The prefix repeats ITavioComponentConst::ParentCreateMenuItem by hand, so the two have to be
  // kept alike.
  static constexpr std::string_view kMenuEntry = "Tavio UI/Tavio Input Field";

  // Returns true for a point key that it consumes, even when the text does not change, and
  // otherwise the base class's answer.
  bool OnKey(const KeyEvent& event) override;
};

// Shares its `sprite`. Share can be reached through IShareableComponent or as a reflected
// operation.
class TavioImage : public UI::ImprovedImage, public ITavioComponent, public IShareableComponent {
  REFLECTED(TavioImage, UI::ImprovedImage)

 public:
  static constexpr std::string_view kMenuEntry = "Tavio UI/Tavio Image";

  void Share() override;
};

// Shares its `texture`, where TavioImage shares its `sprite`.
class TavioRawImage : public UI::ImprovedRawImage,
                      public ITavioComponent,
                      public IShareableComponent {
  REFLECTED(TavioRawImage, UI::ImprovedRawImage)

 public:
  static constexpr std::string_view kMenuEntry = "Tavio UI/Tavio Raw Image";

  void Share() override;
};

}  // namespace VostDigital::TavioStudio
