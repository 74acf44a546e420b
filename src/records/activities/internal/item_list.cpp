/*
 * Builds the item lists that a run or a review of an activity goes through. Both start from a
 * filtered copy of the children sorted by `idx`, so the activity itself is not reordered. A run
 * may then shuffle its copy, while a review drops items according to their answers. Items and
 * answers are matched by page id.
 */
#include "records/activities/internal/item_list.h"

#include <algorithm>

#include "engine/core/random.h"

namespace VostDigital::TavioStudio {
namespace {

ActivityItems VisibleItems(const PageNodeFK& activity, bool withTutorOnly) {
  ActivityItems items = activity.children;
  if (!withTutorOnly) std::erase_if(items, [](const auto& item) { return item->onlyTutor; });
  std::ranges::stable_sort(items, {}, &PageNodeFK::idx);
  return items;
}

}  // namespace

bool HasTutorOnlyItem(const PageNodeFK& activity) {
  return std::ranges::any_of(activity.children, [](const auto& item) { return item->onlyTutor; });
}

ActivityItems ItemsToRun(const PageNodeFK& activity, bool asTutor) {
  ActivityItems items = VisibleItems(activity, asTutor);
  if (activity.shuffleActivity) std::ranges::shuffle(items, Random::Generator());
  return items;
}

ActivityItems ItemsToReview(const PageNodeFK& activity, const ActivityAnswer* attempt,
                            bool asTutor) {
  if (!attempt) return VisibleItems(activity, asTutor);

  const bool isCorrected =
      attempt->status == ActivityStatus::FINISHED || attempt->status == ActivityStatus::REDO;
  ActivityItems items =
      VisibleItems(activity, asTutor || (activity.showAllToStudent && isCorrected));
  for (const auto& answer : attempt->activityItemAnswers) {
    using enum ActivityReviewBehaviour;
    // WRONGREVIEW drops the items answered right, RIGHTREVIEW those answered wrong. Items without
    // an answer stay in both cases.
    if (activity.activityReviewBehaviour == (answer->isRight() ? WRONGREVIEW : RIGHTREVIEW)) {
      RemoveItemOfPage(items, answer->pageData.id);
    }
  }
  return items;
}

std::size_t MoveAnsweredItemsFirst(ActivityItems& items, const ActivityAnswer& attempt) {
  const auto unanswered = std::ranges::stable_partition(items, [&](const auto& item) {
    return attempt.FindItemAnswer(item->pageData.id) != nullptr;
  });
  // The list may come in shuffled, so the answered part needs sorting, while the rest keeps its
  // order. With `idx` 3, 1, 4, 2 and answers to 1 and 3, the list becomes 1, 3, 4, 2 and the
  // result is 2.
  std::ranges::stable_sort(items.begin(), unanswered.begin(), {}, &PageNodeFK::idx);
  return items.size() - unanswered.size();
}

void RemoveItemOfPage(ActivityItems& items, std::uint64_t pageId) {
  std::erase_if(items, [pageId](const auto& item) { return item->pageData.id == pageId; });
}

}  // namespace VostDigital::TavioStudio
