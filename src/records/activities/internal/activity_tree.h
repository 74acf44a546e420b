#pragma once

#include <cstdint>
#include <functional>

namespace VostDigital::TavioStudio {

// How many of the activities that make up the node, by `activityNodes`, pass the test. A node that
// lists no others, or has no page, is one activity. An entry that leads back up counts nothing.
std::int32_t CountActivities(std::uint64_t nodeId,
                             const std::function<bool(std::uint64_t nodeId)>& passes);

}  // namespace VostDigital::TavioStudio
