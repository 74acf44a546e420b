/*
 * Lets drags change the alpha of a working copy of an image's texture until enough of it is done.
 * FollowSource keeps the original texels in source_ and shows maskTexture_ instead, OnDrag stamps
 * the brush into that mask, and OnEndDrag measures the result. Completion and reset can be
 * immediate or faded, and a fade starts from the alphas that BeginEnding records. These arrays
 * share one texel order and must match the mask's size.
 */
#include "pages/drawing/pencil_behaviour.h"

#include "engine/reflection/reflect.h"
#include "foundation/scene/tween_utils.h"

namespace VostDigital::TavioStudio {

namespace {

void SetAlpha(Color32& texel, float alpha) { texel.a = ToColor32({0, 0, 0, alpha}).a; }

}  // namespace

REFLECT(PencilBehaviour) {
  REFLECT_FIELD(autoComplete);
  REFLECT_FIELD(minCompletionRate);
  REFLECT_FIELD(radius);
  REFLECT_FIELD(softness);
  REFLECT_FIELD(OnCompleted);
  REFLECT_FIELD(OnReset);
  REFLECT_FIELD(OnBeginInteraction);
  REFLECT_FIELD(OnEndInteraction);
  REFLECT_OPERATION(ForceComplete);
  REFLECT_OPERATION(ForceCompleteWithAnimation);
  REFLECT_OPERATION(ForceReset);
  REFLECT_OPERATION(ForceResetWithAnimation);
}

void PencilBehaviour::ForceComplete() {
  BeginEnding();
  // Draws the fade's state at progress 1, which needs the alphas that BeginEnding has just
  // recorded.
  ShowFade(Ending::Completion, 1);
  OnCompleted.Invoke();
}

void PencilBehaviour::ForceCompleteWithAnimation() {
  BeginEnding();
  fade_ = StartRoutine(Fade(Ending::Completion));
}

void PencilBehaviour::ForceReset() {
  // A fade left running would draw over the starting picture.
  fade_.Stop();
  SetTouchable(true);
  ShowStartingPicture();
  OnReset.Invoke();
}

void PencilBehaviour::ForceResetWithAnimation() {
  BeginEnding();
  fade_ = StartRoutine(Fade(Ending::Reset));
}

void PencilBehaviour::OnDrag(PointerEvent& event) {
  const auto local = sceneObject().WorldToLocal(event.position);
  if (!local || !maskTexture_) return;
  const int width = maskTexture_->width();
  // The brush is kept until FollowSource clears hasBrush_, so a new radius, softness or shown size
  // has no effect before then.
  if (!std::exchange(hasBrush_, true)) {
    brush_ = Brush(radius, softness, {width, maskTexture_->height()}, sceneObject().size());
  }
  maskTexture_->Apply(brush_.Stamp(*maskTexture_, sceneObject().rect().FractionAt(*local),
                                   [&](int x, int y, Color32& texel, float weight) {
                                     const Color source =
                                         ToColor(source_[static_cast<std::size_t>(y) * width + x]);
                                     SetAlpha(texel, Stamped(ToColor(texel).a, weight, source));
                                   }));
}

void PencilBehaviour::OnEndDrag(PointerEvent&) {
  OnEndInteraction.Invoke();
  amountCompleted_ = MeasureCompletion();
  // The negated comparison also treats a NaN amount as not complete.
  if (Fails() || !(amountCompleted_ >= minCompletionRate)) return;
  if (autoComplete) return ForceCompleteWithAnimation();
  SetTouchable(false);
  OnCompleted.Invoke();
}

void PencilBehaviour::SetTouchable(bool touchable) const {
  if (RawImage* image = rawImage()) image->raycastTarget = touchable;
}

void PencilBehaviour::FollowSource() {
  RawImage* image = rawImage();
  const std::shared_ptr<Texture> source = image ? image->texture() : nullptr;
  // The image shows the mask after the first run, and this test keeps the mask from becoming its
  // own source.
  if (!source || source == maskTexture_ || !source->isReadable()) return;

  fade_.Stop();
  source_.clear();
  // Appending rows from y 0 gives the y * width + x order that OnDrag reads.
  for (int y = 0; y < source->height(); ++y) {
    const auto row = source->Row(y);
    source_.insert(source_.end(), row.begin(), row.end());
  }
  maskTexture_ = std::make_shared<Texture>(source->width(), source->height());
  maskTexture_->name = textureName();
  // A stroke changes a few texels at a time, and each frame sends only the tiles that it touched.
  maskTexture_->tiled = true;
  hasBrush_ = false;
  ShowStartingPicture();
  image->setTexture(maskTexture_);
}

void PencilBehaviour::ShowStartingPicture() {
  ForEachTexel(
      [this](Color32& texel, std::size_t index) { texel = StartingTexel(source_[index]); });
  if (maskTexture_) maskTexture_->Apply();
}

void PencilBehaviour::BeginEnding() {
  // Two fades at once would flicker, and the first would announce an ending that did not happen.
  fade_.Stop();
  SetTouchable(false);
  preFadeAlphas_.resize(source_.size());
  ForEachTexel([this](Color32& texel, std::size_t index) { preFadeAlphas_[index] = texel.a; });
}

void PencilBehaviour::ShowFade(Ending ending, float progress) {
  ForEachTexel([&](Color32& texel, std::size_t index) {
    // Starts from the recorded alpha and not the present one, so steps do not add up: a recorded
    // 51 enters as 0.2 at any progress.
    SetAlpha(texel,
             Faded(ending, preFadeAlphas_[index] / 255.0f, progress, ToColor(source_[index])));
  });
  if (maskTexture_) maskTexture_->Apply();
}

Routine PencilBehaviour::Fade(Ending ending) {
  co_await TweenUtils::Sweep(1, Curve(),
                             [this, ending](float progress) { ShowFade(ending, progress); });
  // Touch returns only after a reset, and before OnReset, so a listener finds it enabled.
  if (ending == Ending::Reset) SetTouchable(true);
  (ending == Ending::Reset ? OnReset : OnCompleted).Invoke();
}

}  // namespace VostDigital::TavioStudio
