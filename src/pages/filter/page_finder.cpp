/*
 * Holds the steps that page searches share: resolving the link to a parent page, collecting the
 * pages beneath it, and adding a row that opens its page when clicked. A search calls
 * NodesBelowLink, then AddRow for each page it keeps, and at the end TintFirstRows with the number
 * added.
 */
#include "pages/filter/page_finder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflection/reflect.h"
#include "pages/content/change_color_behavior.h"
#include "prefs/tavio_template_prefs.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

REFLECT(FoundPageRow) {
  REFLECT_FIELD(title);
  REFLECT_FIELD(background);
  REFLECT_FIELD(line);
}

REFLECT(PageFinder) {
  REFLECT_FIELD(templateLinkBehaviour);
  REFLECT_OPERATION(OpenResult);
}

void PageFinder::OpenResult(std::uint64_t pageNodeId) const {
  AppState::Current().LoadPageByNode(pageNodeId, {});
}

std::string PageFinder::PreferenceOf(std::uint64_t nodeId, std::string_view key) {
  return TavioTemplatePrefs::GetString(nodeId, key, {});
}

std::string PageFinder::linkText() const {
  return templateLinkBehaviour ? templateLinkBehaviour->link().ToString() : std::string();
}

std::vector<std::uint64_t> PageFinder::NodesBelowLink() const {
  const AppState& app = AppState::Current();
  const auto parentId = ParseInteger<std::uint64_t>(linkText());
  // Text that is not an integer, an empty link included, ends the same way as an id without a
  // page.
  if (!parentId || !app.FindPageByNode(*parentId)) {
    throw std::invalid_argument(fmt::format("The link \"{}\" leads to no page.", linkText()));
  }
  std::vector<std::uint64_t> nodeIds;
  for (const auto& found : app.FindPageChildrenByNode(*parentId, 0)) {
    nodeIds.push_back(found.node->id);
  }
  return nodeIds;
}

SceneObject& PageFinder::AddRow(const SceneObject* model, SceneObject* list, std::uint64_t nodeId) {
  // Checked for each row, so a search that keeps no page does not throw for these.
  if (!model || !list) throw std::invalid_argument("The scene names no row to copy, or no list.");
  SceneObject& row = model->Instantiate(list);
  row.SetActive(true);
  if (auto* button = row.GetComponent<TavioButton>()) {
    // The id is captured by value, so each row opens its own page.
    button->onClick.AddListener(this, [this, nodeId] { OpenResult(nodeId); });
  }
  return row;
}

void PageFinder::TintFirstRows(const SceneObject& list, int added) const {
  const auto* colors = sceneObject().GetComponent<ChangeColorBehavior>();
  // The index picks both row and colour: two added rows get colours 0 and 1. The list must hold at
  // least `added` rows.
  for (int index = 0; colors && index < std::min(added, 3); ++index) {
    if (const auto* row = list.children()[index]->GetComponent<FoundPageRow>()) {
      colors->ChangeColor(row->background, row->line, index);
    }
  }
}

}  // namespace VostDigital::TavioStudio
