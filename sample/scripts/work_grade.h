#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "pages/links/template_activity_link_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

// The grade that a row or a card shows, for the node of its activity link, in the work shown
// (whose_work.h). An activity goes by its last attempt: none is not done, one that runs is under
// way, and one that waits for the tutor has no grade yet. One that only asks for opinions has no
// grade at all: once over, it is answered. A node that weighs several activities has
// the controller's grade of those finished, the others counting 0, so that a grade that waits for
// the tutor counts once the tutor has given it.
class WorkGrade : public Component {
  REFLECTED(WorkGrade, Component)

 public:
  Ref<TemplateActivityLinkBehaviour> link;
  // From 0 to 1.
  Event<float> OnGrade;
  Event<> OnNotDone, OnUnderWay, OnWaiting, OnAnswered;

  // Once the link has its node.
  void Check() const;
};

// Whether all the items of that activity are surveys, whose answers are all right. The grades of
// the pages above leave it out.
bool AsksOnlyOpinions(std::uint64_t activityNodeId);

}  // namespace VostDigital::TavioStudio::Sample
