#pragma once

#include "engine/graphics/stage.h"
#include "engine/scene/component.h"

namespace VostDigital {

// For a component whose look depends on the canvas groups above it.
class CanvasGroupListener {
 public:
  virtual ~CanvasGroupListener() = default;
  virtual void OnCanvasGroupChanged() = 0;
};

// Fades or disables everything at and below its object, as far as it is on the same canvas.
class CanvasGroup : public Component, public Drawn {
  REFLECTED(CanvasGroup, Component)

 public:
  // False lets the pointer through.
  bool blocksRaycasts = true;

  // Whether every group at and above `object` is interactable.
  static bool AllowInteraction(const SceneObject& object);

  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);

 protected:
  void OnEnable() override { Announce(); }
  void OnDisable() override { Announce(); }

 private:
  void Announce();
  void Draw(QQuickItem& item) override;

  float alpha_ = 1;
  bool interactable_ = true;
};

}  // namespace VostDigital
