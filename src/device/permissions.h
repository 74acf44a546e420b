#pragma once

namespace VostDigital {

enum class Permission { Microphone, Gallery };
enum class PermissionState { Denied, Granted, ShouldAsk };

class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual PermissionState Check(Permission permission) const = 0;
  // Has the system ask the user. The answer brings a frame and shows in Check.
  virtual void Request(Permission permission) = 0;

  // The system's page of settings for this app.
  virtual bool CanOpenSettings() const = 0;
  virtual void OpenSettings() = 0;
};

}  // namespace VostDigital
