#pragma once

#include <cstddef>
#include <memory>

#include "device/http.h"

namespace VostDigital {

class CurlPool;

// Http over libcurl, driven by Qt's event loop. Silence is measured on the runtime's clock.
class CurlHttp final : public Http {
 public:
  CurlHttp();

  std::shared_ptr<void> Connect(HttpTransfer& transfer) override;
  // The transfers that still wait for the network.
  std::size_t runningCount() const;

 private:
  // Shared with the connections, whose holders may outlive the service.
  std::shared_ptr<CurlPool> pool_;
};

}  // namespace VostDigital
