/*
 * Registers the overlays for reflection and builds the version label from the application's
 * version and the build type.
 */
#include "app/overlays.h"

#include "device/device_info.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

// A production build without debug gets no suffix; a development debug build of 1.4.0 reads
// "v1.4.0-dev-debug".
const char* VersionSuffix(AppState::Environment buildType) {
  switch (buildType) {
    case AppState::Environment::Development:
      return kDebugBuild ? "-dev-debug" : "-dev";
    case AppState::Environment::Homolog:
      return kDebugBuild ? "-homolog-debug" : "-homolog";
    case AppState::Environment::Production:
      return kDebugBuild ? "-prod-debug" : "";
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

}  // namespace

REFLECT(LoadingOverlay) {
  REFLECT_OPERATION(Enter);
  REFLECT_OPERATION(Exit);
}

REFLECT(VersionOverlay) { REFLECT_FIELD(appVersionText); }

std::string VersionOverlay::VersionText() {
  // May be null, in which case the version stands without a suffix.
  const AppState* app = AppState::instance();
  return fmt::format("v{}{}", Service<DeviceInfo>().facts().applicationVersion,
                     app ? VersionSuffix(app->buildType) : "");
}

}  // namespace VostDigital::TavioStudio
