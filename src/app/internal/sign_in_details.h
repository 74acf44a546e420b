#pragma once

#include "store/refetch.h"

// What the device learns of the signed-in player after the sign-in's own answer: her record (the
// name that the pages show) and the list of the nodes that she may not open. A failed request
// leaves either unknown; the list then closes all it could (see LoadedContent), and both are
// asked for again at the next answer of the server.
namespace VostDigital::TavioStudio::SignInDetails {

// From now on, whenever the server answers again, asks for what is unknown. Until Stop.
void Start();
void Stop();

// For a refresh: asks for the list, and for the record if it is unknown. An answer is taken in
// only while the same player is signed in; a failure leaves what there was, and is logged.
Refetches AskAgain();

}  // namespace VostDigital::TavioStudio::SignInDetails
