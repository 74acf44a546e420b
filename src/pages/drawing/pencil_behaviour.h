#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/input/handlers.h"
#include "pages/drawing/brush.h"

namespace VostDigital::TavioStudio {

// Finger painting on the raw image beside it. It takes that image's texture as its source and puts
// a working texture in its place, of which strokes and fades change only the alpha. A picture that
// arrives later, from a page's content, becomes the source in the same way.
class PencilBehaviour : public Component,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
  REFLECTED(PencilBehaviour, Component)

 public:
  // On reaching the rate it fades to the finished picture, instead of staying as drawn.
  bool autoComplete = true;
  float minCompletionRate = 0.5f;
  // In texels.
  float radius = 30, softness = 10;
  Event<> OnCompleted, OnReset, OnBeginInteraction, OnEndInteraction;

  RawImage* rawImage() const { return sceneObject().GetComponent<RawImage>(); }
  // As measured at the end of the last stroke.
  float amountCompleted() const { return amountCompleted_; }

  void ForceComplete();
  void ForceCompleteWithAnimation();
  void ForceReset();
  void ForceResetWithAnimation();

  void OnBeginDrag(PointerEvent&) override { OnBeginInteraction.Invoke(); }
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  enum class Ending { Completion, Reset };

  // The rules for one texel: `source` is the source picture's, `alpha` the working texture's.
  virtual Color32 StartingTexel(Color32 source) const = 0;
  virtual float Stamped(float alpha, float weight, Color source) const = 0;
  // `progress` runs from 0 to 1; `alpha` is what it was when the fade began.
  virtual float Faded(Ending ending, float alpha, float progress, Color source) const = 0;
  // At the end of a stroke. A share of nothing is not a number, and reaches no threshold.
  virtual float MeasureCompletion() = 0;
  // Called after the measure; true ends the stroke's decision.
  virtual bool Fails() { return false; }
  virtual std::string textureName() const = 0;

  // How many texels `matches(source, alpha)`.
  template <class Predicate>
  float Count(Predicate matches) const {
    std::size_t count = 0;
    ForEachTexel([&](Color32& texel, std::size_t index) {
      count += matches(ToColor(source_[index]), ToColor(texel).a);
    });
    return static_cast<float>(count);
  }
  void SetTouchable(bool touchable) const;

  void Awake() override { FollowSource(); }
  void LateUpdate() override { FollowSource(); }

 private:
  template <class Visit>
  void ForEachTexel(Visit visit) const {
    std::size_t index = 0;
    for (int y = 0; maskTexture_ && y < maskTexture_->height(); ++y) {
      for (Color32& texel : maskTexture_->Row(y)) visit(texel, index++);
    }
  }

  void FollowSource();
  void ShowStartingPicture();
  void BeginEnding();
  void ShowFade(Ending ending, float progress);
  Routine Fade(Ending ending);

  std::shared_ptr<Texture> maskTexture_;
  std::vector<Color32> source_;
  std::vector<std::uint8_t> preFadeAlphas_;
  // Made at the first stamp, when the layout has given the image its shape.
  Brush brush_;
  bool hasBrush_ = false;
  RoutineHandle fade_;
  float amountCompleted_ = 0;
};

}  // namespace VostDigital::TavioStudio
