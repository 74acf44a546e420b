#pragma once

#include "foundation/model/activities.h"

namespace VostDigital::TavioStudio::Sample {

// How far the learner has got with an activity, a page or the pages behind a row.
enum class Stage { NotStarted, UnderWay, Waiting, Finished };

// As the activity's page tells it: an attempt that runs is under way, one that waits for the tutor
// is waiting, and one that is over otherwise is finished. Without an attempt, or after one that the
// server ended for lack of time, the activity is to be started.
inline Stage StageOf(const ActivityAnswer* attempt) {
  if (!attempt) return Stage::NotStarted;
  if (attempt->status == ActivityStatus::INITIATED) return Stage::UnderWay;
  if (attempt->status == ActivityStatus::PENDING) return Stage::Waiting;
  return attempt->isOver() ? Stage::Finished : Stage::NotStarted;
}

}  // namespace VostDigital::TavioStudio::Sample
