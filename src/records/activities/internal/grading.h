#pragma once

#include <memory>
#include <optional>

#include "foundation/model/activities.h"

namespace VostDigital::TavioStudio {

// Sets the total time, the grade and the approval. Items without an answer count as 0, and an
// activity without items has the grade 0.
void GradeAttempt(ActivityAnswer& attempt, const PageNodeFK& activity,
                  std::optional<float> defaultGrade);

// The empty answer that stands for an item left unanswered.
std::shared_ptr<ActivityItemAnswer> MakeFillerAnswer(const PageNodeFK& item);
// A right answer of the attempt before, as given just now.
std::shared_ptr<ActivityItemAnswer> MakeCarriedAnswer(const ActivityItemAnswer& earlier);

}  // namespace VostDigital::TavioStudio
