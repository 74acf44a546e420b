#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Each target defines the first, which libFuzzer calls with any bytes, and may define the second,
// which it calls once before.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace VostDigital::Fuzz {

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Ends the run with `what` when a promise of the code is broken, so that the input is kept.
void Require(bool holds, std::string_view what);

// Runs `step`, which an input may well make throw an Error, and says whether it did. Any other
// exception passes on and ends the run.
template <typename Error, typename Step>
bool Throws(const Step& step) {
  try {
    step();
  } catch (const Error&) {
    return true;
  }
  return false;
}

// The runtime that a target works in: made on first use and kept for the whole run, over a data
// folder of its own that is deleted at exit. Its secrets are kept in memory, and what the log says
// goes nowhere.
class FuzzRuntime {
 public:
  static FuzzRuntime& Get();

  const std::string& dataFolder() const { return dataFolder_; }
  // Outside the data folder, beside it: nothing may ever appear there.
  const std::string& outside() const { return outside_; }
  // A component to run routines on. It lives as long as the runtime.
  Component& owner() { return *owner_; }

  // The relative paths of every file and folder below `folder`, sorted; none when it is missing.
  static std::vector<std::string> Tree(const std::string& folder);

 private:
  FuzzRuntime();

  std::string root_, dataFolder_, outside_;
  Component* owner_ = nullptr;
};

}  // namespace VostDigital::Fuzz
