#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// On a page's scroll view: a learner who comes back to the page finds it where they left it, as
// far down as they had scrolled, not at its top. The places last for the run of the player, each
// user's their own.
//
// A page fills its lists after it opens, so the place is taken back once the content is long
// enough to show it, unless the learner scrolls first.
class KeptPlace : public Component {
  REFLECTED(KeptPlace, Component)

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // The user and the page node.
  std::pair<std::string, std::uint64_t> key_;
  // How far below the top of the content the view began when the page was last left.
  std::optional<float> toRestore_;
  int framesWaited_ = 0;
};

}  // namespace VostDigital::TavioStudio::Sample
