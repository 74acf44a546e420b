#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

// Whether the server answers now. A question whose words hang on it asks here as it opens, since
// the last request may have ended long before the connection went or came back.
namespace VostDigital::TavioStudio::ServerCheck {

// A server that has not answered by then counts as unreached, so that a network that swallows
// requests holds the question up no longer.
inline constexpr double kPatienceSeconds = 2;

// Pings on `owner`: if the owner goes first, the caller's routine, which it owns too, ends with it.
// Without any network on the device it answers false at once.
Task<bool> Answers(Component& owner);

}  // namespace VostDigital::TavioStudio::ServerCheck
