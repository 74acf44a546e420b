/*
 * Starts downloads to disk and lets callers with the same address and destination share one that
 * is running.
 */
#include "device/downloader.h"

#include "engine/core/runtime.h"

namespace VostDigital {

std::shared_ptr<const HttpTransfer> Downloader::Start(const std::string& url,
                                                      const std::string& destination,
                                                      std::uint64_t expectedSize) {
  // This must come before the lookup: a new entry holds an empty weak_ptr, which counts as
  // expired, so a later sweep would erase what `known` refers to.
  std::erase_if(byDestination_, [](const auto& entry) { return entry.second.expired(); });
  auto& known = byDestination_[destination];
  if (auto running = known.lock(); running && !running->isDone() && running->request().url == url) {
    return running;
  }

  HttpRequest request{.url = url, .saveTo = destination, .expectedSize = expectedSize};
  auto& files = Service<Files>();
  Status cleared;
  if (destination.empty()) cleared = {"The download has no destination."};
  if (files.FileExists(destination)) cleared = files.Delete(destination);
  if (!cleared) {
    // A refusal is returned as a transfer too, so the caller finds its error where a network
    // failure would be.
    auto refused = std::make_shared<HttpTransfer>(std::move(request));
    refused->Finish(cleared.error);
    return refused;
  }

  std::shared_ptr<const HttpTransfer> started = Service<Http>().Start(std::move(request));
  known = started;
  return started;
}

}  // namespace VostDigital
