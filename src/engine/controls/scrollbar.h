#pragma once

#include "engine/controls/track_control.h"

namespace VostDigital {

class Scrollbar : public TrackControl {
  REFLECTED(Scrollbar, TrackControl)

 public:
  // Both are 0 to 1.
  float value() const { return value_; }
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  // The share of the content that is in view.
  float size() const { return size_; }
  void setSize(float size);

  float normalizedValue() const override { return value_; }
  void setNormalizedValue(float fraction) override { setValue(fraction); }
  Cursor cursor() const override { return Cursor::Arrow; }

 protected:
  float handleShare() const override;
  float keyStep() const override { return 0.1f; }

 private:
  float value_ = 0, size_ = 0.2f;
};

}  // namespace VostDigital
