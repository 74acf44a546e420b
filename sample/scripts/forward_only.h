#pragma once

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Shows its object only while the history holds a page to go forward to, so that a page never shows
// a forward button that does nothing.
class ForwardOnly : public Component {
  REFLECTED(ForwardOnly, Component)

 protected:
  void Start() override;
};

}  // namespace VostDigital::TavioStudio::Sample
