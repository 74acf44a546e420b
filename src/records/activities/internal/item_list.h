#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/model/activities.h"
#include "records/activities/activity_items.h"

namespace VostDigital::TavioStudio {

bool HasTutorOnlyItem(const PageNodeFK& activity);

ActivityItems ItemsToRun(const PageNodeFK& activity, bool asTutor);
// `attempt` may be null.
ActivityItems ItemsToReview(const PageNodeFK& activity, const ActivityAnswer* attempt,
                            bool asTutor);

// Brings the answered items to the front, by their `idx`, and says how many they are. An answer to
// a page that is not in the list is passed over.
std::size_t MoveAnsweredItemsFirst(ActivityItems& items, const ActivityAnswer& attempt);
void RemoveItemOfPage(ActivityItems& items, std::uint64_t pageId);

}  // namespace VostDigital::TavioStudio
