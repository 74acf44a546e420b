#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/values/binary_file.h"

namespace VostDigital::TavioStudio::Sample {

// Opens a web page of the page, once it is bound, in the web view holder beside it: the copy that
// the device holds when it holds one, else the server's. The stored copy is shown as a document of
// its own, which reads no other file of the device, as the server's could not.
//
// When the view cannot load it, which offline means that neither could be had, the view is hidden
// in favour of the scene's own note, and OnUnreached is raised. Open tries again.
class WebPageFile : public Component {
  REFLECTED(WebPageFile, Component)

 public:
  BinaryFile file;
  Event<> OnUnreached;

  void Open();

 protected:
  void Start() override;

 private:
  Routine OpenWhenBound();
  std::string Address() const;
  // Empty when the device has no copy that a view can take.
  std::string StoredAddress() const;
};

}  // namespace VostDigital::TavioStudio::Sample
