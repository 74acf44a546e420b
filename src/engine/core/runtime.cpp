/*
 * Builds the process-wide store of services and takes it apart again. Adopt enters each instance
 * twice: in byIndex_ for lookup by its type's number, and in owned_, which keeps the order of
 * making. The destructor empties owned_ from the back while currentRuntime is still set, so that
 * destructors can reach the services that remain.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/background_work.h"
#include "engine/core/event.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace VostDigital {
namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t randomSeed) {
  if (currentRuntime) throw std::logic_error("There is a runtime already.");
  currentRuntime = this;

  // These are made first so that they go last: any destructor may use them, and hand the pool a
  // large buffer to free.
  Log::Written();
  Provide<Clock>(std::move(clock));
  Provide<Random>(std::make_unique<Random>(randomSeed));
  Get<FrameLoop>();
  Get<BackgroundWork>();
}

Runtime::~Runtime() {
  Get<FrameLoop>().Shutdown();
  while (!owned_.empty()) {
    // The entry leaves owned_ before its instance dies, so a destructor may add a service through
    // Get; the loop then destroys that one too.
    Owned last = std::move(owned_.back());
    owned_.pop_back();
    last.instance.reset();
    byIndex_[last.index] = nullptr;
  }
  currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw std::logic_error("There is no runtime.");
  return *currentRuntime;
}

Runtime* Runtime::IfAny() { return currentRuntime; }

std::size_t Runtime::NewIndex() {
  // Shared by successive runtimes, so a type keeps its number after a restart.
  static std::size_t count = 0;
  return count++;
}

void Runtime::ThrowMissing(const std::type_info& type) {
  throw std::logic_error(fmt::format("Nothing provides {}.", type.name()));
}

void Runtime::Adopt(std::size_t index, std::shared_ptr<void> instance) {
  // Index 5 in a table of 3 makes it 6 long; the new slots are null, which Find reports as absent.
  if (index >= byIndex_.size()) byIndex_.resize(index + 1);
  if (byIndex_[index]) throw std::logic_error("A service was provided twice.");
  byIndex_[index] = instance.get();
  owned_.push_back({index, std::move(instance)});
}

}  // namespace VostDigital
