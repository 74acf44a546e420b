#include "app/internal/download_prompts.h"

#include <algorithm>
#include <cmath>

#include "device/device_info.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio::DownloadPrompts {
namespace {

Task<bool> AskAboutSize(std::string title, std::string message, double bytes) {
  return Service<Dialogs>().Ask(std::move(title), FillIn(std::move(message), SizeText(bytes)),
                                AppState::GetI18n("app.resume"), AppState::GetI18n("app.cancel"));
}

}  // namespace

std::string SizeText(double bytes) {
  const auto toTenths = [](double value) { return std::round(value * 10) / 10; };
  const double gigabytes = bytes * AppController::ByteToGigabyte;
  const double megabytes = bytes * AppController::ByteToMegabyte;
  const double kilobytes = bytes * AppController::ByteToKilobyte;
  if (gigabytes >= 1) return fmt::format("{} GB", toTenths(gigabytes));
  if (megabytes >= 1) return fmt::format("{} MB", std::round(megabytes));
  return fmt::format("{} KB",
                     kilobytes >= 1 ? std::round(kilobytes) : toTenths(std::max(kilobytes, 0.1)));
}

Task<bool> ConfirmDownload(double bytes, AppController::Action canceled) {
  const bool isMetered = Service<DeviceInfo>().reachability() == Reachability::CarrierData;
  std::string title =
      isMetered ? AppState::GetI18n("app.download.mobile.data") : AppState::GetI18n("app.download");
  std::string message = isMetered ? AppState::GetI18n("app.download.required.mobile.data")
                                  : AppState::GetI18n("app.download.required");
  if (co_await AskAboutSize(std::move(title), std::move(message), bytes)) co_return true;
  Log::Warning("Download was canceled by the user.");
  if (canceled) canceled();
  co_return false;
}

Task<bool> ConfirmDeletion(double bytes) {
  const bool confirmed = co_await AskAboutSize(AppState::GetI18n("app.delete"),
                                               AppState::GetI18n("app.data.size.delete"), bytes);
  if (!confirmed) Log::Warning("Delete was canceled by the user.");
  co_return confirmed;
}

}  // namespace VostDigital::TavioStudio::DownloadPrompts
