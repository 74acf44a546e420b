#pragma once

#include <cstdint>
#include <string>

namespace VostDigital::TavioStudio {

// What a failed sign-in means for the learner.
struct SignInFailure {
  enum class Cause { Unknown, Network, Unauthorized, NotFound, Forbidden };

  // In place of a status: there is no connection, and the last online sign-in is too long ago.
  static constexpr std::int64_t kOfflineTooLong = -1;

  // `error` is the body of the server's refusal.
  static SignInFailure Of(std::int64_t code, const std::string& error, double loginSessionDays);
  // For any failure, and for the lack of a connection.
  static std::string GeneralMessage();
  static std::string NetworkMessage();

  Cause cause = Cause::Unknown;
  // In the current language; empty for an unknown cause.
  std::string message;
  bool opensPopup = false, asksForSmsCode = false, awaitsConfirmation = false;
};

// The word by which the body of a refusal names its reason; empty when it has none.
std::string RefusalOf(const std::string& error);

}  // namespace VostDigital::TavioStudio
