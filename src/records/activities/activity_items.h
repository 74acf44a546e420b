#pragma once

#include <memory>
#include <vector>

#include "foundation/model/page_node.h"

namespace VostDigital::TavioStudio {

// The item nodes of an activity, in the order in which they are presented.
using ActivityItems = std::vector<std::shared_ptr<PageNodeFK>>;

}  // namespace VostDigital::TavioStudio
