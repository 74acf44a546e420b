#pragma once

#include <memory>

#include "foundation/model/login_data.h"

// The record of the last sign-in on this device, kept encrypted under one key of the settings. A
// failure is logged, and leaves that key as it was.
namespace VostDigital::TavioStudio::CachedLogin {

inline constexpr const char* LoginDataPPK = "VostDigital.TavioStudio.WelcomeSceneManager.LoginData";

// Null when there is none, or none that can be read.
std::shared_ptr<LoginData> Get();
void Store(const LoginData& record);
// From now on it signs nobody in. Its team key still serves.
void Invalidate();
void Delete();

}  // namespace VostDigital::TavioStudio::CachedLogin
