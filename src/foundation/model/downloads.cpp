#include "foundation/model/downloads.h"

#include "foundation/text/numbers.h"

namespace VostDigital::TavioStudio {

const std::vector<std::uint64_t>& DownloadPointData::downloadNodeIds() const {
  if (cachekey == downloadPoints) return cache;
  cachekey = downloadPoints;
  cache.clear();
  for (const std::string_view piece : Split(downloadPoints, ',')) {
    if (const auto id = ParseInteger<std::uint64_t>(piece)) cache.push_back(*id);
  }
  return cache;
}

}  // namespace VostDigital::TavioStudio
