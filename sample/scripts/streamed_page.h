#pragma once

#include "engine/scene/component.h"
#include "foundation/values/binary_file.h"

namespace VostDigital::TavioStudio::Sample {

// Opens a file of the page, once it is bound, from the server in the web view holder beside it.
class StreamedPage : public Component {
  REFLECTED(StreamedPage, Component)

 public:
  BinaryFile file;

 protected:
  void Start() override;

 private:
  Routine OpenWhenBound();
};

}  // namespace VostDigital::TavioStudio::Sample
