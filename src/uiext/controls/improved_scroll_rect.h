#pragma once

#include "engine/controls/scroll_rect.h"

namespace VostDigital::Libs::UIExtensions {

// A scroll view inside another: a drag across its own axis scrolls the outer one.
class ImprovedScrollRect : public ScrollRect {
  REFLECTED(ImprovedScrollRect, ScrollRect)

 public:
  // Every drag moves both.
  bool additiveToParent = false;

  bool isForwardingGesture() const { return isForwardingGesture_; }
  ScrollRect* parentScrollRect() const { return parentScrollRect_; }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  bool MovesParent() const {
    return parentScrollRect_ && (isForwardingGesture_ || additiveToParent);
  }
  bool MovesItself() const { return !isForwardingGesture_ || additiveToParent; }

  Ref<ScrollRect> parentScrollRect_;
  bool isForwardingGesture_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
