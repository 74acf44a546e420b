#include "screens/welcome/sign_in_failure.h"

#include "engine/json/json.h"
#include "foundation/text/numbers.h"
#include "server/account_records.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

using Cause = SignInFailure::Cause;

constexpr std::string_view kSomethingWentWrong =
    "Sorry, something went wrong. Check your internet connection and try again later.";
constexpr std::string_view kWrongKey =
    "Invalid username or password. Review your credentials and try again.";

std::string OfflineTooLongMessage(double days) {
  return FillIn(AppState::GetI18n("app.signin.invalid",
                                  "Sorry, you have been innactive for more than {0} days. Check "
                                  "your internet connection and "
                                  "try again later."),
                FormatGeneral(days));
}

SignInFailure AwaitingConfirmation(bool bySms, std::string message) {
  return {Cause::Forbidden, std::move(message), /*opensPopup=*/true, bySms,
          /*awaitsConfirmation=*/true};
}

SignInFailure ForbiddenBecause(const std::string& refusal) {
  if (refusal == "PLAYER_DEVICE_BLOCKED") {
    return {Cause::Forbidden,
            AppState::GetI18n("app.signin.error.device.blocked",
                              "This device is blocked. Contact support for more information.")};
  }
  if (refusal == "MAX_DEVICES_LIMIT") {
    return {Cause::Forbidden,
            AppState::GetI18n("app.signin.error.device.limited",
                              "You have reached the maximum number of allowed devices. Contact "
                              "support for more information.")};
  }
  if (refusal == "ANY_WAITING_CONFIRMATION") {
    return AwaitingConfirmation(
        true, AppState::GetI18n(
                  "app.signin.error.any.confirmation",
                  "You have not yet validated your account. Check your SMS and enter the "
                  "comfirmation code you recived or check your e-mail adress and try again"));
  }
  if (refusal == "EMAIL_WAITING_CONFIRMATION") {
    return AwaitingConfirmation(
        false, AppState::GetI18n("app.signin.error.email.confirmation",
                                 "You have not yet validated your e-mail address. Check your "
                                 "e-mail and try again later."));
  }
  if (refusal == "SMS_WAITING_CONFIRMATION") {
    return AwaitingConfirmation(
        true, AppState::GetI18n("app.signin.error.sms.confirmation",
                                "You have not yet validated your cell phone number. Check your SMS "
                                "and enter the comfirmation code you recived and try again"));
  }
  if (refusal == "INVALID_SMS_CODE") {
    return {Cause::Forbidden,
            AppState::GetI18n("app.signin.error.invalid.sms.code",
                              "The SMS code you entered is not a valid code. Check and try again."),
            /*opensPopup=*/true, /*asksForSmsCode=*/true};
  }
  return {
      Cause::Forbidden,
      AppState::GetI18n("app.signin.error.forbidden",
                        "Your credentials have expired. Contact support for more information.")};
}

}  // namespace

SignInFailure SignInFailure::Of(std::int64_t code, const std::string& error,
                                double loginSessionDays) {
  if (code == kOfflineTooLong) return {Cause::Network, OfflineTooLongMessage(loginSessionDays)};
  if (code <= 0) return {Cause::Network, NetworkMessage()};
  switch (code) {
    case 401:
      return {Cause::Unauthorized, AppState::GetI18n("app.signin.error.unauthorized", kWrongKey)};
    case 403:
      return ForbiddenBecause(RefusalOf(error));
    case 404:
      return {Cause::NotFound, AppState::GetI18n("app.signin.error.not.found", kWrongKey)};
    default:
      return {};
  }
}

std::string SignInFailure::GeneralMessage() {
  return AppState::GetI18n("app.signin.error", kSomethingWentWrong);
}

std::string SignInFailure::NetworkMessage() {
  return AppState::GetI18n("app.signin.error.network", kSomethingWentWrong);
}

std::string RefusalOf(const std::string& error) {
  const auto body = Json::TryRead<AccountRecords::ErrorObject>(error);
  return body ? body->error : std::string();
}

}  // namespace VostDigital::TavioStudio
