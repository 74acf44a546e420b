/*
 * Finds the first of the list's groups that holds a value equal to the trimmed search, and shows
 * it in a new copy of the list's base row. Each call of Find ends in exactly one of the two
 * events.
 */
#include "sample/scripts/exact_match.h"

#include <algorithm>

#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/compare_utils.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

bool HasValue(const PageObjectGroupData& group, const std::string& searched) {
  return std::ranges::any_of(group.pageObjects, [&](const PageObjectData& object) {
    return std::ranges::any_of(object.pageContents, [&](const PageContentData& content) {
      // The whole trimmed value has to match: " 77 " is found by "77", but "177" is not.
      return CompareUtils::Equals(Trim(content.value), searched);
    });
  });
}

}  // namespace

REFLECT(ExactMatch) {
  REFLECT_FIELD(list);
  REFLECT_FIELD(place);
  REFLECT_FIELD(OnFound);
  REFLECT_FIELD(OnNone);
  REFLECT_OPERATION(Find);
}

void ExactMatch::Find(const std::string& search) {
  // The row of the last search goes before anything is tested, so a search that finds nothing
  // leaves no old row behind.
  if (shown_) {
    shown_->SetActive(false);
    shown_->Destroy();
  }
  const std::string searched(Trim(search));
  // A blank search stops here, or it would match any blank value.
  if (!list || !list->baseObject || !place || searched.empty()) {
    OnNone.Invoke();
    return;
  }
  const auto& groups = list->listData();
  const auto found = std::ranges::find_if(groups, [&](const PageObjectGroupData* group) {
    return group && HasValue(*group, searched);
  });
  if (found == groups.end()) {
    OnNone.Invoke();
    return;
  }
  SceneObject& row = list->baseObject->Instantiate(place);
  row.SetActive(true);
  list->RePopulateListByPog(&row, *found);
  shown_ = &row;
  OnFound.Invoke();
}

}  // namespace VostDigital::TavioStudio::Sample
