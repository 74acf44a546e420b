/*
 * Works on the row objects that a list already has: it reorders them, searches and filters them by
 * the texts they show, and deals them out into groups. Search and ApplyFilter share IsMatch, but
 * Search only returns the matching rows while ApplyFilter shows or hides them.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/graphics/text.h"
#include "foundation/text/compare_utils.h"
#include "pages/links/template_link_behaviour.h"
#include "pages/lists/template_object_list_behaviour.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

// Each word must occur somewhere in the row, in whatever order: "Car Blue" matches a row with the
// texts "Blue" and "Car 7".
bool IsMatch(const SceneObject& child, std::string_view criteria) {
  std::string texts;
  // Inactive texts count too, since a row hidden by one filter may match the next.
  for (const Text* text : child.GetComponentsInChildren<Text>(Inactive::Include)) {
    // The blank keeps the end of one text and the start of the next from forming a word together.
    texts += text->text() + ' ';
  }
  return std::ranges::all_of(Split(criteria, ' '), [&](std::string_view word) {
    return CompareUtils::Contains(texts, word);
  });
}

bool LinksToAllowedNode(const SceneObject& row) {
  const auto* link = row.GetComponentInChildren<TemplateLinkBehaviour>();
  // A row without a link, or whose link is no number, has no node and so counts as not allowed.
  const auto nodeId = link ? ParseInteger<std::uint64_t>(link->link().ToString()) : std::nullopt;
  const AppState* app = AppState::instance();
  return nodeId && app && app->IsNodeAllowed(*nodeId);
}

}  // namespace

void TemplateObjectListBehaviour::ShuffleItems() {
  std::vector<SceneObject*> shuffled = rows();
  std::ranges::shuffle(shuffled, Random::Generator());
  // Places are given out from 0 upwards, so a later row doesn't push an earlier one from its
  // place.
  for (int place = 0; SceneObject * row : shuffled) row->SetSiblingIndex(place++);
}

std::vector<SceneObject*> TemplateObjectListBehaviour::Search(const std::string& search) const {
  std::vector<SceneObject*> found = rows();
  std::erase_if(found, [&](const SceneObject* row) { return !IsMatch(*row, search); });
  return found;
}

void TemplateObjectListBehaviour::ApplyFilter(const std::string& filter) {
  if (IsBlank(filter)) return ClearFilter();
  const bool checksLinks = rowsHaveLink_ && sceneObject().activeInHierarchy();
  for (SceneObject* row : rows()) {
    // When links are checked, a row without an allowed node keeps the state it had, whether shown
    // or hidden.
    if (!checksLinks || LinksToAllowedNode(*row)) row->SetActive(IsMatch(*row, filter));
  }
}

void TemplateObjectListBehaviour::ClearFilter() {
  for (SceneObject* row : rows()) row->SetActive(true);
}

void TemplateObjectListBehaviour::SplitTemplateListObjectsInGroups(
    const TemplateObjectListBehaviour& templateObjectListBehaviour, const SceneObject& group,
    SceneObject* groupParent, std::int32_t itensInGroup) {
  // This also keeps the remainder below from dividing by zero.
  if (itensInGroup < 1) throw std::invalid_argument("A group holds at least one row.");
  SceneObject* newest = nullptr;
  for (int position = 0; SceneObject * row : templateObjectListBehaviour.rows()) {
    // A new group starts at every multiple of itensInGroup: 7 rows in threes start groups at
    // positions 0, 3 and 6, which get 3, 3 and 1 rows. Position 0 always starts one, so newest is
    // set before its first use.
    if (position++ % itensInGroup == 0) newest = &group.Instantiate(groupParent);
    row->SetParentKeepingPlace(newest);
  }
}

}  // namespace VostDigital::TavioStudio
