#pragma once

#include "pages/drawing/pencil_behaviour.h"

namespace VostDigital::TavioStudio {

// Scratch-off: the picture is wiped away.
class PencilEraseBehaviour : public PencilBehaviour {
  REFLECTED(PencilEraseBehaviour, PencilBehaviour)

 private:
  Color32 StartingTexel(Color32 source) const override { return source; }
  float Stamped(float alpha, float weight, Color) const override { return alpha * weight; }
  float Faded(Ending ending, float alpha, float progress, Color source) const override;
  float MeasureCompletion() override;
  std::string textureName() const override { return "PencilEraseMemoryTexture2D"; }
};

// The hidden picture shows where the finger passes.
class PencilRevealBehaviour : public PencilBehaviour {
  REFLECTED(PencilRevealBehaviour, PencilBehaviour)

 private:
  Color32 StartingTexel(Color32 source) const override { return {source.r, source.g, source.b, 0}; }
  float Stamped(float alpha, float weight, Color source) const override;
  float Faded(Ending ending, float alpha, float progress, Color source) const override;
  float MeasureCompletion() override;
  std::string textureName() const override { return "PencilRevealMemoryTexture2D"; }
};

// The source is a path on black. Strokes on the path are progress, and strokes off it failures.
class PencilTraceBehaviour : public PencilBehaviour {
  REFLECTED(PencilTraceBehaviour, PencilBehaviour)

 public:
  // The share of the black that fails it, even if the path is complete.
  float maxFailRate = 0.2f;
  Color fillColor = Color::Red();
  Event<> OnFailed;

  float amountFailed() const { return amountFailed_; }

 private:
  Color32 StartingTexel(Color32) const override { return ToColor32(fillColor.WithAlpha(0)); }
  float Stamped(float alpha, float weight, Color) const override { return alpha + (1 - weight); }
  float Faded(Ending ending, float alpha, float progress, Color source) const override;
  float MeasureCompletion() override { return PaintedShare(false); }
  bool Fails() override;
  std::string textureName() const override { return "PencilTraceMemoryTexture2D"; }

  float PaintedShare(bool ofBlack) const;

  float amountFailed_ = 0;
};

}  // namespace VostDigital::TavioStudio
