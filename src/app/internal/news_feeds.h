#pragma once

// How notifications and messages reach the signed-in player: two polls and the push service.
namespace VostDigital::TavioStudio::NewsFeeds {

// Takes the place of whatever was running.
void Start();
void Stop();

}  // namespace VostDigital::TavioStudio::NewsFeeds
