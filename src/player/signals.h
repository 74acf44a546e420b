#pragma once

namespace VostDigital::TavioStudio {

// Has SIGTERM and SIGINT end the application's event loop, as closing the window does.
void QuitOnSignal();

}  // namespace VostDigital::TavioStudio
