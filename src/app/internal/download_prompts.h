#pragma once

#include <string>

#include "app/app_controller.h"

namespace VostDigital::TavioStudio::DownloadPrompts {

// "0.1 KB", "512 KB", "5 MB", "2.5 GB", whatever the language.
std::string SizeText(double bytes);

// True to go on. A refusal is logged and calls `canceled`, which may be empty.
Task<bool> ConfirmDownload(double bytes, AppController::Action canceled);
Task<bool> ConfirmDeletion(double bytes);

}  // namespace VostDigital::TavioStudio::DownloadPrompts
