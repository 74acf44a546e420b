#pragma once

#include <functional>
#include <initializer_list>

namespace VostDigital::TavioStudio {

// Runs `action` on the event loop, outside any frame, each time one of `signals` arrives. Each
// signal is given to one call only.
void OnSignals(std::initializer_list<int> signals, std::function<void()> action);

}  // namespace VostDigital::TavioStudio
