#pragma once

#include <string>

#include "app/internal/collection_sync.h"

// Which collections each kind of owner has, how they are fetched and where they go.
namespace VostDigital::TavioStudio::CollectionTables {

// The app's content, as far as the download mode has it, and the signed-in player's records. The
// pages are the first copy under the content stamp.
CollectionSync OfPlayer();
CollectionSync OfTutee();
// Into the files of a team member, who is not signed in.
CollectionSync OfMember(const std::string& username);

}  // namespace VostDigital::TavioStudio::CollectionTables
