#pragma once

#include <string>

namespace VostDigital::TavioStudio {

// Has the profile's picture, a file hash or a web address, become the current user's picture. It is
// downloaded first unless it is `lastPicture` and on disk; a failure is only logged. Gives the hash
// under which the local file store keeps it, without waiting.
std::string HandlePlayerPicture(const std::string& hashOrURL, const std::string& lastPicture);

}  // namespace VostDigital::TavioStudio
