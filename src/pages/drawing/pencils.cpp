/*
 * Gives three pencils their rules for a texel's alpha, and the shares by which their progress is
 * measured. The base class hands each rule the source colour and the working alpha, and takes back
 * a new alpha while stamping or fading. Erasing lowers alpha, while revealing and tracing raise
 * it.
 */
#include "pages/drawing/pencils.h"

#include <algorithm>

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

namespace {

bool IsFaint(float channel) { return channel < 0.1f; }

bool IsSolidInSource(Color source, float) { return !IsFaint(source.a); }

bool IsSolidNow(Color, float alpha) { return !IsFaint(alpha); }

}  // namespace

REFLECT(PencilEraseBehaviour) {}

float PencilEraseBehaviour::Faded(Ending ending, float alpha, float progress, Color) const {
  // The reset is a rising floor: a texel at 0.4 holds until progress passes 0.4.
  return ending == Ending::Completion ? alpha * (1 - progress) : std::max(alpha, progress);
}

float PencilEraseBehaviour::MeasureCompletion() {
  const float cover = Count(IsSolidInSource);
  // With 1000 solid texels in the source and 400 still solid, this gives 0.6.
  return (cover - Count(IsSolidNow)) / cover;
}

REFLECT(PencilRevealBehaviour) {}

float PencilRevealBehaviour::Stamped(float alpha, float weight, Color source) const {
  // On an opaque source, alpha 0.2 stamped at weight 0.7 becomes 0.5.
  return (alpha + (1 - weight)) * source.a;
}

float PencilRevealBehaviour::Faded(Ending ending, float alpha, float progress, Color source) const {
  return ending == Ending::Completion ? std::max(alpha, progress) * source.a
                                      : alpha * (1 - progress);
}

float PencilRevealBehaviour::MeasureCompletion() {
  return Count(IsSolidNow) / Count(IsSolidInSource);
}

REFLECT(PencilTraceBehaviour) {
  REFLECT_FIELD(maxFailRate);
  REFLECT_FIELD(fillColor);
  REFLECT_FIELD(OnFailed);
}

float PencilTraceBehaviour::Faded(Ending ending, float alpha, float progress, Color source) const {
  const float grey = (source.r + source.g + source.b) / 3;
  return Lerp(alpha, ending == Ending::Completion ? grey : 0, progress);
}

bool PencilTraceBehaviour::Fails() {
  amountFailed_ = PaintedShare(true);
  // Written as a negation so that a source without black, whose share is 0/0, does not fail.
  if (!(amountFailed_ >= maxFailRate)) return false;
  SetTouchable(false);
  OnFailed.Invoke();
  return true;
}

float PencilTraceBehaviour::PaintedShare(bool ofBlack) const {
  const auto counts = [ofBlack](Color source, float) {
    return (IsFaint(source.r) && IsFaint(source.g) && IsFaint(source.b)) == ofBlack;
  };
  return Count([&](Color source, float alpha) { return alpha > 0.9f && counts(source, alpha); }) /
         Count(counts);
}

}  // namespace VostDigital::TavioStudio
