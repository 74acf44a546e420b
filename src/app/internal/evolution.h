#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/routine.h"
#include "state/loaded_content.h"

namespace VostDigital::TavioStudio::Evolution {

// The weighted share of the node's activities that are finished or, with `calculateGrade`, the
// weighted mean of their grades. A node without a page, or one that leads back up, counts 0.
float Of(const LoadedContent& content, std::uint64_t nodeId, bool calculateGrade, bool isForTutee);

// Selects each of the tutor's tutees in turn, stores their figures for the node in the device's
// settings, and starts the way back to the one selected before. `done` may be empty.
Routine StoreForTutees(std::uint64_t nodeId, std::function<void()> done);

}  // namespace VostDigital::TavioStudio::Evolution
