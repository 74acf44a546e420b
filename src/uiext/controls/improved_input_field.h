#pragma once

#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"

namespace VostDigital::Libs::UIExtensions {

// A field that can leave drags to the scroll view around it, so that only a tap begins editing.
class ImprovedInputField : public InputField {
  REFLECTED(ImprovedInputField, InputField)

 public:
  bool forwardDragToParentScroll = false;

  bool isForwardingGesture() const { return isForwardingGesture_; }
  ScrollRect* parentScrollRect() const { return parentScrollRect_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  bool Forwards() const { return forwardDragToParentScroll && parentScrollRect_; }

  Ref<ScrollRect> parentScrollRect_;
  bool isForwardingGesture_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
