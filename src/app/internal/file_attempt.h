#pragma once

#include <exception>
#include <type_traits>

namespace VostDigital::TavioStudio {

// Leaves out the folders of a path in its text: they are named after sign-in keys.
void LogFileFailure(const std::exception& error);

// Runs a step on local files that the caller can do without. A refusal of the disk or a damaged
// file is logged and gives false, as does a step that itself gives false.
template <class Step>
bool TryFiles(const Step& step) {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
      step();
      return true;
    } else {
      return step();
    }
  } catch (const std::exception& error) {
    LogFileFailure(error);
    return false;
  }
}

}  // namespace VostDigital::TavioStudio
