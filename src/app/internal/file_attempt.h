#pragma once

#include <type_traits>

#include "engine/core/log.h"

namespace VostDigital::TavioStudio {

// Runs a step on local files that the caller can do without. A refusal of the disk or a damaged
// file is logged and gives false, as does a step that itself gives false.
template <class Step>
bool TryFiles(const Step& step) {
  bool succeeded = false;
  Log::Guard([&] {
    if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
      step();
      succeeded = true;
    } else {
      succeeded = step();
    }
  });
  return succeeded;
}

}  // namespace VostDigital::TavioStudio
