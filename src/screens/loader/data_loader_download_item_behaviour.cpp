/*
 * Fills one row of the download list and turns byte counts into short texts. A row either takes
 * over an entry, which it then carries as its own base data, or becomes a header and gives up its
 * component.
 */
#include "screens/loader/data_loader_download_item_behaviour.h"

#include <cmath>

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {
namespace {

double ToOneDecimal(double value) { return std::round(value * 10) / 10; }

}  // namespace

REFLECT(DataLoaderDownloadItemBehaviour) {
  REFLECT_FIELD(toggles);
  REFLECT_FIELD(nameText);
  REFLECT_FIELD(sizeText);
}

void DataLoaderDownloadItemBehaviour::Show(const AppState::DownloadData& entry) {
  // Assigns the base part only, so the row itself can later answer for its node id, label and
  // contents.
  static_cast<AppState::DownloadData&>(*this) = entry;
  nameText->setText(label);
  sizeText->setText(MegabytesText(size));
  toggleButton().SetState(isUpdate, /*silent=*/true);
}

void DataLoaderDownloadItemBehaviour::BecomeHeader(const std::string& title) {
  nameText->setText(fmt::format("<b>{}</b>", title));
  sizeText->sceneObject().SetActive(false);
  toggles->SetActive(false);
  toggleButton().setInteractable(false);
  Destroy();
}

Libs::UIExtensions::ToggleButton& DataLoaderDownloadItemBehaviour::toggleButton() const {
  return *sceneObject().GetComponent<Libs::UIExtensions::ToggleButton>();
}

CanvasGroup& DataLoaderDownloadItemBehaviour::canvasGroup() const {
  return *sceneObject().GetComponent<CanvasGroup>();
}

std::string MegabytesText(double bytes) {
  const double megabytes = bytes * AppController::ByteToMegabyte;
  // Below one megabyte, 0.44 reads as 0.4 and 0.02 is raised to 0.1; from one on, 12.6 reads as
  // 13.
  return fmt::format(
      "{} MB", megabytes < 1 ? ToOneDecimal(std::max(megabytes, 0.1)) : std::round(megabytes));
}

std::string TotalSizeText(double bytes) {
  const double gigabytes = bytes * AppController::ByteToGigabyte;
  // So 0.9 gigabytes still reads in whole megabytes, and 1.46 as 1.5 GB.
  return gigabytes < 1 ? MegabytesText(bytes) : fmt::format("{} GB", ToOneDecimal(gigabytes));
}

}  // namespace VostDigital::TavioStudio
