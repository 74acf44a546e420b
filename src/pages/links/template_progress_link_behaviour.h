#pragma once

#include "foundation/scene/dynamic_events.h"
#include "foundation/values/plain_text.h"
#include "pages/links/bound_text_behaviour.h"

namespace VostDigital::TavioStudio {

// Tells how many of a set of nodes the learner had visited when the page opened.
class TemplateProgressLinkBehaviour : public BoundTextBehaviour {
  REFLECTED(TemplateProgressLinkBehaviour, BoundTextBehaviour)

 public:
  DynamicFloatEvent OnProgressCalculated;
  Event<> OnProgressComplete, OnProgressNotComplete;
  DynamicDateTimeEvent OnLastUpdatedCalculated;

  ProgressLink progressLink() const { return boundText(); }
  void setProgressLink(const ProgressLink& link) { setBoundText(link); }

  // From 0 to 1.
  float progress() const { return progress_; }
  // The zero date when none was visited.
  DateTime lastUpdated() const { return lastUpdated_; }

  // For the list whose row this is: logs and raises the fraction, and keeps nothing.
  void ReportProgress() const;

 protected:
  void Evaluate() override;

 private:
  void ReportCompletion(float fraction) const;

  float progress_ = 0;
  DateTime lastUpdated_;
};

}  // namespace VostDigital::TavioStudio
