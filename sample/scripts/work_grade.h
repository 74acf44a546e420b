#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "pages/links/template_activity_link_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

// The grade that a row or a card shows, for the node of its activity link, in the work shown
// (whose_work.h). An activity goes by its last attempt: none is not done, one that runs is under
// way, and one that waits for the tutor has no grade yet. A node that weighs several activities has
// the controller's grade of those finished, the others counting 0, so that a grade that waits for
// the tutor counts once the tutor has given it.
class WorkGrade : public Component {
  REFLECTED(WorkGrade, Component)

 public:
  Ref<TemplateActivityLinkBehaviour> link;
  // From 0 to 1.
  Event<float> OnGrade;
  Event<> OnNotDone, OnUnderWay, OnWaiting;

  // Once the link has its node.
  void Check() const;
};

}  // namespace VostDigital::TavioStudio::Sample
