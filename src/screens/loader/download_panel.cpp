/*
 * Lists the downloads under two headers, updates and new ones, and keeps track of which rows are
 * chosen. Show rebuilds all rows from the entries; after that, the filter only hides rows, while
 * the toggles decide what ChosenNodeIds returns. Changes to the choice lead to one routine that
 * brings the toggle-all button, the finish button and its caption with the total size up to date.
 * Headers stay out of the list of rows, so filtering and counting pass them by.
 */
#include "screens/loader/download_panel.h"

#include <unordered_set>

#include "app/localized_text.h"
#include "engine/reflection/reflect.h"
#include "foundation/text/compare_utils.h"
#include "foundation/text/strings.h"
#include "screens/internal/lists.h"

namespace VostDigital::TavioStudio {
namespace {

// These match the click events of the toggle-all button: OnClickState1 belongs to none chosen, and
// so on.
constexpr int kNoneChosen = 1, kSomeChosen = 2, kAllChosen = 3;

}  // namespace

REFLECT(DownloadPanel) {
  REFLECT_FIELD(downloadPanel);
  REFLECT_FIELD(downloadScrollContainer);
  REFLECT_FIELD(downloadPanelFilter);
  REFLECT_FIELD(baseDownloadItem);
  REFLECT_FIELD(downloadPanelFinishButton);
  REFLECT_FIELD(downloadPanelCloseButton);
  REFLECT_FIELD(toggleAllStateButton);
}

void DownloadPanel::Awake() {
  downloadPanel->SetActive(false);
  // The model must leave the container before the first Show, whose Clear destroys every child
  // there.
  Lists::SetModelAside(baseDownloadItem->sceneObject(), *downloadScrollContainer);
  downloadPanelFilter->onValueChanged.AddListener(
      this, [this](const std::string& text) { Filter(Trim(text)); });
  toggleAllStateButton->OnClickState1.AddListener(this, [this] { SetAllToggles(true); });
  // With some rows chosen, a click completes the choice; only a click with all chosen clears it.
  toggleAllStateButton->OnClickState2.AddListener(this, [this] { SetAllToggles(true); });
  toggleAllStateButton->OnClickState3.AddListener(this, [this] { SetAllToggles(false); });
}

void DownloadPanel::Show(const std::vector<AppState::DownloadData>& entries,
                         std::uint64_t rootNodeId) {
  // Looked up in the entries and not among the rows, because an entry without contents gets no
  // row.
  const auto rootEntry = std::ranges::find(
      entries, rootNodeId, [](const auto& entry) { return entry.pageData->pageNode->id; });
  downloadPanelCloseButton->sceneObject().SetActive(rootEntry != entries.end() &&
                                                    rootEntry->isUpdate);
  // Emptied before the filter is reset and the old rows are destroyed, so that a filter run set
  // off by the new text finds no outdated rows.
  downloadItemsList_.clear();
  downloadPanelFilter->setText("");
  Lists::Clear(*downloadScrollContainer);
  InstantiateItems(LocalizedText::Find("app.download.list.updates", "UPDATES"), entries, true);
  InstantiateItems(LocalizedText::Find("app.download.list.new", "DOWNLOADS"), entries, false);

  // The root's row is switched on and its canvas group locked; SetAllToggles skips locked rows, so
  // clearing the choice leaves the root in it.
  if (const auto root = std::ranges::find(downloadItemsList_, rootNodeId, &Row::nodeId);
      root != downloadItemsList_.end()) {
    (*root)->toggleButton().SetState(true, /*silent=*/true);
    (*root)->canvasGroup().setInteractable(false);
  }
  UpdateButtonState();
  downloadPanel->SetActive(true);
  Layout::ForceUpdate();
}

void DownloadPanel::InstantiateItems(const std::string& title,
                                     std::vector<AppState::DownloadData> entries, bool updates) {
  // The entries are this call's own copy, so removing and sorting them leaves the caller's list
  // whole for the second group.
  std::erase_if(entries, [updates](const auto& entry) {
    return entry.contents.empty() || entry.isUpdate != updates;
  });
  if (entries.empty()) return;

  // A group left without entries has already returned, so no header stands alone.
  AddRow(title).BecomeHeader(title);
  Lists::SortByName(entries, &AppState::DownloadData::label);
  for (const AppState::DownloadData& entry : entries) {
    Row& row = AddRow(entry.label);
    row.Show(entry);
    // Connected for later clicks; the first state was set silently in Show, and the panel
    // refreshes the buttons once after all rows exist.
    row.toggleButton().OnValueChanged.AddListener(this, [this](bool) { UpdateButtonState(); });
    downloadItemsList_.emplace_back(&row);
  }
}

DownloadPanel::Row& DownloadPanel::AddRow(const std::string& name) {
  return *Lists::AddRow(baseDownloadItem->sceneObject(), *downloadScrollContainer, name)
              .GetComponent<Row>();
}

void DownloadPanel::Filter(std::string_view text) const {
  for (const Row* row : downloadItemsList_) {
    row->sceneObject().SetActive(CompareUtils::Contains(row->label, text));
  }
}

void DownloadPanel::SetAllToggles(bool on) {
  // Rows hidden by the filter are included. The toggles change silently, so a single refresh below
  // serves them all.
  for (const Row* row : downloadItemsList_) {
    if (row->canvasGroup().interactable()) row->toggleButton().SetState(on, /*silent=*/true);
  }
  UpdateButtonState();
}

Routine DownloadPanel::UpdateButtonStateCoroutine() {
  // The rows are counted at the end of the frame, so changes made after the call but within the
  // same frame are included.
  co_await WaitForEndOfFrame();
  const std::size_t chosen = ChosenRows().size();
  const int partly = chosen > 0 ? kSomeChosen : kNoneChosen;
  // Of five rows, none chosen gives 1, two give 2 and five give 3. Without rows, 0 equals 0 and
  // the state is 3, which leaves the finish button enabled.
  const int state = chosen == downloadItemsList_.size() ? kAllChosen : partly;
  toggleAllStateButton->SetState(state);

  const bool canFinish = state != kNoneChosen;
  downloadPanelFinishButton->setInteractable(canFinish);
  const std::string caption =
      canFinish
          ? LocalizedText::Find("app.download", "Download") + " " + TotalSizeText(ChosenSize())
          : LocalizedText::Find("app.download.list.none", "No items selected");
  // An icon is a text too.
  for (Text* text :
       downloadPanelFinishButton->sceneObject().GetComponentsInChildren<Text>(Inactive::Include)) {
    if (dynamic_cast<IconGlyph*>(text)) {
      text->sceneObject().SetActive(canFinish);
    } else {
      text->setText(caption);
    }
  }
}

std::vector<const DownloadPanel::Row*> DownloadPanel::ChosenRows() const {
  std::vector<const Row*> rows(downloadItemsList_.begin(), downloadItemsList_.end());
  std::erase_if(rows, [](const Row* row) { return !row->toggleButton().isOn(); });
  return rows;
}

std::vector<std::uint64_t> DownloadPanel::ChosenNodeIds() const {
  std::vector<std::uint64_t> nodeIds;
  std::ranges::transform(ChosenRows(), std::back_inserter(nodeIds), &Row::nodeId);
  return nodeIds;
}

double DownloadPanel::ChosenSize() const {
  std::unordered_set<std::string_view> counted;
  double size = 0;
  for (const Row* row : ChosenRows()) {
    for (const PageContentData& file : row->contents) {
      // A file that several chosen rows share, recognised by its value, is counted once: two rows
      // with 1 MB each of their own and a common 5 MB file make 7 MB, not 12. The set holds views
      // into the rows' contents, so these must not change during the loop.
      if (counted.insert(file.value).second) size += static_cast<double>(file.size);
    }
  }
  return size;
}

}  // namespace VostDigital::TavioStudio
