#pragma once

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/text.h"
#include "state/app_state.h"
#include "uiext/buttons/toggle_button.h"

namespace VostDigital::TavioStudio {

// One row of the list of downloads.
class DataLoaderDownloadItemBehaviour : public Component, public AppState::DownloadData {
  REFLECTED(DataLoaderDownloadItemBehaviour, Component)

 public:
  // What shows whether it is chosen.
  Ref<SceneObject> toggles;
  Ref<Text> nameText, sizeText;

  // An update begins chosen.
  void Show(const AppState::DownloadData& entry);
  // Makes the row a plain line of text, and removes this component.
  void BecomeHeader(const std::string& title);

  std::uint64_t nodeId() const { return pageData->pageNode->id; }
  Libs::UIExtensions::ToggleButton& toggleButton() const;
  CanvasGroup& canvasGroup() const;
};

// "0.4 MB" or "12 MB"; never less than 0.1.
std::string MegabytesText(double bytes);
// The same, but "1.5 GB" from a gigabyte on.
std::string TotalSizeText(double bytes);

}  // namespace VostDigital::TavioStudio
