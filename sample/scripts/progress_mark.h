#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "pages/links/template_progress_link_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

// Tells whether the learner has finished the pages behind a row, has them under way or has not
// started them, where a visit alone would tick a page that asks for more. An activity goes by its
// last attempt; any other page is started by a visit and finished by it, unless it has objects to
// complete, which finish it once all are done. The row is finished when all of its pages are, and
// under way when any of them is started; it waits when all are done and some wait for the tutor.
// For a learner whom a tutor has chosen, only the activities count (see whose_work.h).
class ProgressMark : public Component {
  REFLECTED(ProgressMark, Component)

 public:
  // The row's progress link, whose nodes are the pages.
  Ref<TemplateProgressLinkBehaviour> progress;
  // The ids of the page objects to complete on those pages, separated by commas.
  std::string completion;
  Event<> OnFinished, OnUnderWay, OnWaiting, OnNotStarted;

  // Once the progress link has its nodes, as when it has counted their visits.
  void Check() const;
};

}  // namespace VostDigital::TavioStudio::Sample
