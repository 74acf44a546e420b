#pragma once

#include <cstdint>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "screens/loader/data_loader_download_item_behaviour.h"
#include "uiext/buttons/state_button.h"

namespace VostDigital::TavioStudio {

// The list from which the learner chooses what to download. The root's branch is always chosen.
class DownloadPanel : public Component {
  REFLECTED(DownloadPanel, Component)

 public:
  Ref<SceneObject> downloadPanel, downloadScrollContainer;
  Ref<InputField> downloadPanelFilter;
  Ref<DataLoaderDownloadItemBehaviour> baseDownloadItem;
  // The first holds an icon and a text. The second is there only when the root is an update.
  Ref<Button> downloadPanelFinishButton, downloadPanelCloseButton;
  // Its states are: none chosen, some, all.
  Ref<Libs::UIExtensions::StateButton> toggleAllStateButton;

  void Show(const std::vector<AppState::DownloadData>& entries, std::uint64_t rootNodeId);
  // In the order of the list, whatever the filter hides.
  std::vector<std::uint64_t> ChosenNodeIds() const;

 protected:
  void Awake() override;

 private:
  using Row = DataLoaderDownloadItemBehaviour;

  void InstantiateItems(const std::string& title, std::vector<AppState::DownloadData> entries,
                        bool updates);
  Row& AddRow(const std::string& name);
  void Filter(std::string_view text) const;
  void SetAllToggles(bool on);
  void UpdateButtonState() { StartRoutine(UpdateButtonStateCoroutine()); }
  Routine UpdateButtonStateCoroutine();
  std::vector<const Row*> ChosenRows() const;
  double ChosenSize() const;

  // Without the headers.
  std::vector<Ref<Row>> downloadItemsList_;
};

}  // namespace VostDigital::TavioStudio
