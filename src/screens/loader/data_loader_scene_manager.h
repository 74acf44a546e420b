#pragma once

#include <cstdint>
#include <vector>

#include "engine/controls/slider.h"
#include "screens/fading_screen.h"
#include "screens/loader/download_panel.h"

namespace VostDigital::TavioStudio {

// The script of "DataLoader". It starts the controller's data load, shows how that goes, and hands
// back when it is over.
class DataLoaderSceneManager : public FadingScreen {
  REFLECTED(DataLoaderSceneManager, FadingScreen)

 public:
  Ref<Text> loadingText;
  // Shown from the first report of progress on.
  Ref<Slider> downloadSlider;
  Ref<DownloadPanel> downloadPanel;

  void OnDataLoadFinished() { Exit(); }
  void OnDownloadProgressUpdated(double progress);
  void OnWaitingForDownloadList(std::vector<AppState::DownloadData> entries);
  void ShowDownloadPanel(const std::vector<AppState::DownloadData>& entries) const;
  void Exit();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The texts of a language that was just chosen arrive with the load itself.
  void RefreshCaption();
  void InitDownload();
  void SkipDownload();
  // With `retry`, a cancelled download leads back to the panel; without, to the fallback.
  Routine InitDownloadCoroutine(std::vector<std::uint64_t> nodeIds, bool retry);
};

}  // namespace VostDigital::TavioStudio
