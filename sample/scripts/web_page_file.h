#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/scene/dynamic_events.h"
#include "foundation/values/binary_file.h"

namespace VostDigital::TavioStudio::Sample {

// Opens a web page of the page, once it is bound, in the web view holder beside it: the copy that
// the device holds when it holds one, else the server's. The stored copy is shown as a document of
// its own, which reads no other file of the device, as the server's could not.
//
// When the view cannot load it, which offline means that neither could be had, the view is hidden
// in favour of the scene's own note, and OnUnreached is raised with the note's words. Retry tries
// again behind the note, for a second at least so that the learner sees it try, and shows the page
// only once it has loaded.
class WebPageFile : public Component {
  REFLECTED(WebPageFile, Component)

 public:
  BinaryFile file;
  DynamicStringEvent OnUnreached;
  // True while a retry is under way.
  DynamicBoolEvent OnRetrying;
  // A retry loaded the page, which now shows.
  Event<> OnReached;

  void Open();
  void Retry();

 protected:
  void Start() override;

 private:
  // The stored copy, when the device holds one that it can read.
  struct Stored {
    bool held = false;
    std::string html;
  };

  Routine OpenWhenBound();
  Routine EndRetry(bool reached);
  Stored ReadStored() const;
  // The stored copy, else the server's, into the view; shown at once unless `shown` is false.
  void Load(bool shown);
  void Unreached();

  bool retrying_ = false;
  // Held a copy that could not be read, when it last tried.
  bool unreadable_ = false;
  double retriedAt_ = 0;
};

}  // namespace VostDigital::TavioStudio::Sample
