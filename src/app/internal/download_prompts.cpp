/*
 * Puts the questions before a download, before a deletion and after an incomplete download to the
 * learner, and words the sizes they mention. A download first tries the server: if it answers, one
 * question about the size follows; if not, a retry question repeats until the server answers or
 * the learner declines. The questions that mention a size share one helper, which fills the worded
 * size into the message.
 */
#include "app/internal/download_prompts.h"

#include <algorithm>
#include <cmath>

#include "device/device_info.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"
#include "server/server_check.h"

namespace VostDigital::TavioStudio::DownloadPrompts {
namespace {

// The default for `goOn` is evaluated at each call, so the button follows the language in use at
// that moment.
Task<bool> AskAboutSize(std::string title, std::string message, double bytes,
                        std::string goOn = AppState::GetI18n("app.resume")) {
  return Service<Dialogs>().Ask(std::move(title), FillIn(std::move(message), SizeText(bytes)),
                                std::move(goOn), AppState::GetI18n("app.cancel"));
}

// Asked while the server does not answer: true once it does, false when the learner gives up on it.
Task<bool> AskUntilTheServerAnswers(double bytes) {
  // The caller has just found the server silent, so the question comes before the next check.
  do {
    Log::Warning("The server does not answer before a download.");
    if (!co_await AskAboutSize(AppState::GetI18n("app.no.connection"),
                               AppState::GetI18n("app.download.offline"), bytes,
                               AppState::GetI18n("app.retry"))) {
      co_return false;
    }
  } while (!co_await ServerCheck::Answers(AppController::Current()));
  co_return true;
}

Task<bool> AskAboutTheDownload(double bytes) {
  // Only carrier data counts as metered; any other reachability gets the plain wording.
  const bool isMetered = Service<DeviceInfo>().reachability() == Reachability::CarrierData;
  std::string title =
      isMetered ? AppState::GetI18n("app.download.mobile.data") : AppState::GetI18n("app.download");
  std::string message = isMetered ? AppState::GetI18n("app.download.required.mobile.data")
                                  : AppState::GetI18n("app.download.required");
  return AskAboutSize(std::move(title), std::move(message), bytes);
}

}  // namespace

std::string SizeText(double bytes) {
  // Keeps one decimal: 2.46 becomes 24.6, then 25, then 2.5.
  const auto toTenths = [](double value) { return std::round(value * 10) / 10; };
  const double gigabytes = bytes * AppController::ByteToGigabyte;
  const double megabytes = bytes * AppController::ByteToMegabyte;
  const double kilobytes = bytes * AppController::ByteToKilobyte;
  // The unit is chosen before rounding, so a size just under one gigabyte is still given in
  // megabytes.
  if (gigabytes >= 1) return fmt::format("{} GB", toTenths(gigabytes));
  if (megabytes >= 1) return fmt::format("{} MB", std::round(megabytes));
  // Under one kilobyte a decimal is kept and 0.1 is the least, so zero bytes read "0.1 KB" and
  // half a kilobyte "0.5 KB".
  return fmt::format("{} KB",
                     kilobytes >= 1 ? std::round(kilobytes) : toTenths(std::max(kilobytes, 0.1)));
}

Task<bool> ConfirmDownload(double bytes, AppController::Action canceled) {
  bool isConfirmed = false;
  if (co_await ServerCheck::Answers(AppController::Current())) {
    isConfirmed = co_await AskAboutTheDownload(bytes);
  } else {
    // Trying again, the learner has already said yes to the size.
    isConfirmed = co_await AskUntilTheServerAnswers(bytes);
  }
  if (isConfirmed) co_return true;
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

// The count goes to the log only; the learner sees a fixed message. Transfer in downloads.cpp asks
// this after each round that leaves files out.
Task<bool> OfferRetry(std::size_t missing) {
  Log::Warning("The download ended with {} files missing.", missing);
  return Service<Dialogs>().Ask(AppState::GetI18n("app.download.stopped"),
                                AppState::GetI18n("app.download.stopped.message"),
                                AppState::GetI18n("app.retry"), AppState::GetI18n("app.cancel"));
}

}  // namespace VostDigital::TavioStudio::DownloadPrompts
