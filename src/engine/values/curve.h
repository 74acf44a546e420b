#pragma once

#include <vector>

namespace VostDigital {

// A cubic curve through keys. Outside its keys it holds the value of the nearest one.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };

  // The line through (0, 0) and (1, 1).
  Curve() : Curve(Linear(0, 0, 1, 1)) {}
  explicit Curve(std::vector<Key> keys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace VostDigital
