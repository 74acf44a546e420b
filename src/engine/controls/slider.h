#pragma once

#include "engine/controls/track_control.h"

namespace VostDigital {

// Without a handle and not interactable, it is a progress bar.
class Slider : public TrackControl {
  REFLECTED(Slider, TrackControl)

 public:
  // Stretched from the start of its parent up to the value.
  Ref<SceneObject> fillRect;
  bool wholeNumbers = false;

  float minValue() const { return minValue_; }
  void setMinValue(float value) { Change(minValue_, value); }
  float maxValue() const { return maxValue_; }
  void setMaxValue(float value) { Change(maxValue_, value); }
  // Always within the two.
  float value() const;
  void setValue(float value) { Change(value_, value); }
  void SetValueWithoutNotify(float value);

  float normalizedValue() const override { return InverseLerp(minValue_, maxValue_, value()); }
  void setNormalizedValue(float fraction) override;

 protected:
  const SceneObject& track() const override;
  float keyStep() const override;
  void ShowValue() override;

 private:
  void Change(float& field, float to);

  // The value is limited when it is read, so that a scene may give it before the range.
  float minValue_ = 0, maxValue_ = 1, value_ = 0;
};

}  // namespace VostDigital
