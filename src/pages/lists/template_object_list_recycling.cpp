/*
 * Shows a long list of groups with a limited set of row objects, which are moved and refilled as
 * the container scrolls. RearrangeChildren turns the scroll position into the group that the first
 * row should show, then calls MoveOneRow until lastIndexMoved_ gets there. Between calls, the row
 * at position p of children_ stands for group lastIndexMoved_ + p. A filter changes the groups, so
 * it ends in RestartFromTop, which sets that rule up again from group 0.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/text/strings.h"
#include "pages/lists/template_object_list_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

// Only the contents are lowered here, so the caller must pass text that is in lower case already.
bool HasValueWith(const PageObjectGroupData& group, const std::string& lowerCaseText) {
  return std::ranges::any_of(group.pageObjects, [&](const PageObjectData& object) {
    return std::ranges::any_of(object.pageContents, [&](const PageContentData& content) {
      return ToLowerInvariant(content.value).find(lowerCaseText) != std::string::npos;
    });
  });
}

}  // namespace

void TemplateObjectListBehaviour::RearrangeChildren() {
  if (!container || numberOfInstances_ <= 0 || children_.empty() || pitch() <= 0) return;
  const auto count = static_cast<int>(children_.size());
  const int spare = std::max(0, static_cast<int>(currentGroups().size()) - count);
  // Half of the rows that don't fit on the screen are kept above it. With 10 rows of which 6 fit,
  // half is 2, so scrolling by 25 rows among 50 groups makes group 23 the first.
  const int half = (count - std::clamp(numberOfScreenItens, 0, count)) / 2;
  const double scrolled = std::floor(container->localPosition().y / pitch());
  // Where groups outnumber rows, the cap at spare keeps the last row's group, target + count - 1,
  // inside the list. A container pulled above its top gives a negative count, which becomes 0.
  const int target = scrolled > spare ? spare : static_cast<int>(std::max(0.0, scrolled - half));
  // Going from 0 to 23 with 10 rows, the index first jumps to 13 and ten moves follow, so each row
  // is refilled once.
  const int shift = target - lastIndexMoved_;

  // Of a long jump, only the last move of each row would be seen.
  lastIndexMoved_ = target - std::clamp(shift, -count, count);
  while (lastIndexMoved_ != target) MoveOneRow(lastIndexMoved_ < target);
  Log::Message("{}", scrolled);
  Log::Message("There are {} current itens behind", shift);
}

void TemplateObjectListBehaviour::CheckIfReady() {
  Log::Message("update called");
  RearrangeChildren();
}

void TemplateObjectListBehaviour::MoveOneRow(bool forward) {
  lastIndexMoved_ += forward ? 1 : -1;
  std::ranges::rotate(children_, forward ? children_.begin() + 1 : children_.end() - 1);
  Log::Message("{} itens moved", lastIndexMoved_);

  const int position = forward ? static_cast<int>(children_.size()) - 1 : 0;
  SceneObject* row = children_[position];
  // The index and the order have changed by now even for a null row, so the caller's loop still
  // comes to its end.
  if (!row) return;
  if (forward) {
    row->SetAsLastSibling();
  } else {
    row->SetAsFirstSibling();
  }
  ShowGroup(*row, lastIndexMoved_ + position);
}

// The filter is looked for as one piece, blanks included, in single content values. ApplyFilter
// instead looks for each word by itself in the texts of the rows.
void TemplateObjectListBehaviour::ApplyLazyFilter(const std::string& filter) {
  if (IsBlank(filter)) return ClearLazyFilter();
  const std::string wanted = ToLowerInvariant(filter);
  isFiltered_ = true;
  filteredListData_.clear();
  std::ranges::copy_if(
      listData_, std::back_inserter(filteredListData_),
      [&](const PageObjectGroupData* group) { return HasValueWith(*group, wanted); });
  RestartFromTop();
}

void TemplateObjectListBehaviour::ClearLazyFilter() {
  isFiltered_ = false;
  filteredListData_.clear();
  RestartFromTop();
}

void TemplateObjectListBehaviour::RestartFromTop() {
  lastIndexMoved_ = 0;
  for (int position = 0; position < std::ssize(children_); ++position) {
    SceneObject* row = children_[position];
    if (!row) continue;
    // Rows beyond the last group are hidden. With 3 groups and 5 rows, positions 3 and 4 go, and
    // RearrangeChildren then has no spare groups and moves nothing.
    const bool hasGroup = position < std::ssize(currentGroups());
    if (hasGroup) ShowGroup(*row, position);
    row->SetActive(hasGroup);
  }
  FitContainer();
}

void TemplateObjectListBehaviour::ShowGroup(SceneObject& row, int groupIndex) const {
  PlaceRow(row, groupIndex);
  RePopulateListByIndex(&row, groupIndex, currentGroups());
}

void TemplateObjectListBehaviour::PlaceRow(SceneObject& row, int groupIndex) const {
  if (!baseObject) return;
  // Places count down from baseObject: with a pitch of 120, group 3 lies 360 below it.
  row.setAnchoredPosition(baseObject->anchoredPosition() - Vector2{0, pitch() * groupIndex});
}

void TemplateObjectListBehaviour::FitContainer() {
  // The height follows the number of groups, not of rows, so that the scroll range covers the
  // whole list.
  if (container) container->SetSize(Axis::Vertical, pitch() * currentGroups().size());
}

}  // namespace VostDigital::TavioStudio
