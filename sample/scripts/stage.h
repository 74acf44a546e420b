#pragma once

#include "foundation/model/activities.h"

namespace VostDigital::TavioStudio::Sample {

// How far the learner has got with an activity, a page or the pages behind a row.
enum class Stage { NotStarted, UnderWay, Finished };

// As the activity's page tells it: an attempt that runs is under way, and one that is over is
// finished, also while it waits for the tutor. Without an attempt, or after one that the server
// ended for lack of time, the activity is to be started.
inline Stage StageOf(const ActivityAnswer* attempt) {
  if (!attempt) return Stage::NotStarted;
  if (attempt->status == ActivityStatus::INITIATED) return Stage::UnderWay;
  return attempt->isOver() ? Stage::Finished : Stage::NotStarted;
}

}  // namespace VostDigital::TavioStudio::Sample
