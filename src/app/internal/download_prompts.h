#pragma once

#include <cstddef>
#include <string>

#include "app/app_controller.h"

namespace VostDigital::TavioStudio::DownloadPrompts {

// "0.1 KB", "512 KB", "5 MB", "2.5 GB", whatever the language.
std::string SizeText(double bytes);

// True to go on. A refusal is logged and calls `canceled`, which may be empty. When the server does
// not answer, the question says so and offers to try again in place of going on.
Task<bool> ConfirmDownload(double bytes, AppController::Action canceled);
Task<bool> ConfirmDeletion(double bytes);

// After a download that left `missing` files out: true to try them again.
Task<bool> OfferRetry(std::size_t missing);

}  // namespace VostDigital::TavioStudio::DownloadPrompts
