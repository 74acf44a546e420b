#pragma once

#include <map>
#include <memory>
#include <string>

#include "device/http.h"

namespace VostDigital {

// Downloads straight to disk, over Http and Files, without request headers.
class Downloader {
 public:
  // Deletes the file at `destination`, a path of Files, and fetches the new one. It appears only
  // when whole, and of `expectedSize` bytes unless that is 0; `response().error` tells why it did
  // not. Asking for a download that is running joins it. It is aborted when its last holder lets
  // go.
  [[nodiscard]] std::shared_ptr<const HttpTransfer> Start(const std::string& url,
                                                          const std::string& destination,
                                                          std::uint64_t expectedSize = 0);

 private:
  std::map<std::string, std::weak_ptr<const HttpTransfer>> byDestination_;
};

}  // namespace VostDigital
