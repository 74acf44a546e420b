#pragma once

#include <string>
#include <vector>

#include "engine/values/vector.h"

namespace VostDigital {

// A decoded sound. Shared by std::shared_ptr.
struct AudioClip {
  std::string name;
  int frequency = 0;
  int channels = 1;
  // -1..1, the channels interleaved.
  std::vector<float> samples;

  // Seconds.
  float length() const {
    if (frequency <= 0 || channels <= 0) return 0;
    return static_cast<float>(static_cast<double>(samples.size()) / channels / frequency);
  }
};

// A video whose size and length are known before it plays. Shared by std::shared_ptr.
struct VideoClip {
  std::string name;
  // A path or an address.
  std::string source;
  Vector2Int size;
  // Seconds.
  double length = 0;
};

}  // namespace VostDigital
