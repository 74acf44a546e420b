#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/app_controller.h"

// Moves media between the server and the local file store. The outcome is what the store and the
// finished list hold afterwards. A download that leaves files out says so and offers to try them
// again. `canceled`, which may be empty, is called when the learner refuses the prompt or gives up
// on the missing files.
namespace VostDigital::TavioStudio::Downloads {

using Action = AppController::Action;

// Forgets that a page was downloaded when one of its files has gone.
Routine CheckFinished();

Routine FetchFiles(std::vector<PageContentData> files, bool prompt, Action canceled);
// The missing files of the nodes' points. Each page that is whole afterwards is recorded.
Routine FetchNodes(std::vector<std::uint64_t> nodeIds, bool prompt, Action canceled);
// The files of the node's point and of the points nested in it, but for those that a page outside
// them uses and that page is recorded as downloaded. The pages of the branch are no longer
// recorded.
Routine DeleteBranch(std::uint64_t nodeId, bool prompt);

// One file, under its own name, for another program. A failure is shown in place of calling `done`.
Routine FetchToShare(std::string hash, bool prompt, Action canceled,
                     std::function<void(const std::string& path)> done);

}  // namespace VostDigital::TavioStudio::Downloads
