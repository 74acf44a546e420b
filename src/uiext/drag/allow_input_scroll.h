#pragma once

#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"
#include "engine/graphics/image.h"

namespace VostDigital::Libs::UIExtensions {

// Beside an input field, keeps that switched off except from a tap on its text to the next press
// elsewhere, so that it swallows no drags.
class AllowInputScroll : public Component,
                         public PointerEnterHandler,
                         public PointerExitHandler,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
  REFLECTED(AllowInputScroll, Component)

 public:
  Ref<ScrollRect> MainScroll;

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool IsInteractable() const { return field_ && field_->interactable(); }
  // These two do nothing while the field is not interactable.
  void Tint(Color ColorBlock::* color);
  void SwitchField(bool on);
  void TintAtRest();

  Ref<InputField> field_;
  Ref<Image> image_;
  bool isAvaliable_ = false, isHover_ = false, oldInteractive_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
