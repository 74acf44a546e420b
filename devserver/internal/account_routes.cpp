/*
 * Answers the requests about accounts: sign-in, registration, profiles, tutors and their tutees,
 * and push tokens. AccountRoutes ties each handler to a method and path and says whether it needs
 * a signed-in player, whom Profile and UpdateProfile then find in call.player. Most handlers build
 * a fresh Accounts from the documents, and a change lasts only once it is passed to Save. The
 * field "refusal" carries state between requests: Register sets it, SignIn enforces it, and a
 * right SMS code or ConfirmEmail removes it. The handlers take no lock and rely on being run one
 * at a time.
 */
#include <array>

#include <fmt/format.h>

#include "devserver/internal/accounts.h"
#include "devserver/internal/routes.h"
#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

// What a new account is refused with, by validation type.
constexpr std::array<std::string_view, 4> kWaitsFor = {
    "", "EMAIL_WAITING_CONFIRMATION", "SMS_WAITING_CONFIRMATION", "ANY_WAITING_CONFIRMATION"};
// OutsidePage puts this before a user name to make a token, and OutsideSignIn cuts it off again to
// find the player.
constexpr std::string_view kOutsideToken = "outside-";

Json TeamAnswer(const Accounts& accounts, const Json& members) {
  Json team = Json::array();
  for (const Json& username : members) {
    // Each member of a team must have an account: value() throws for a name that has none.
    const Json player = accounts.Find("username", username.get<std::string>()).value();
    team.push_back({{"username", username},
                    {"name", Text(player, "playername")},
                    {"picture", Text(player, "picture")}});
  }
  return {{"access_token", ""},
          {"team", team},
          {"notFoundPicture", Text(accounts.settings(), "notFoundPicture")}};
}

Reply SignIn(Call& call) {
  const Json body = call.body();
  if (!ServesApp(call.documents, Text(body, "appId"))) return Refusal(404, "APP_NOT_FOUND");
  Accounts accounts(call.documents);
  const std::string name = Text(body, "username"), smsCode = Text(body, "smsCode");
  // Teams come before players and need no password. Their names must match exactly, while those of
  // players match in any case. The answer lists the members with an empty token, so a team name by
  // itself signs no one in.
  if (const Json& teams = accounts.settings().at("teams"); teams.contains(name)) {
    return Ok(TeamAnswer(accounts, teams.at(name)));
  }

  auto player = accounts.Find("username", name);
  if (!player) return NotFound();
  // An account without a stored password takes the user name, as typed in this request, for its
  // password.
  if (Text(body, "password") != player->value("password", name)) return Unauthorized();
  const std::string refusal = Text(*player, "refusal");
  // A code helps only with validation types 2 and 3. An account that waits for its email is
  // refused below with or without one.
  if (!smsCode.empty() && (refusal == kWaitsFor[2] || refusal == kWaitsFor[3])) {
    if (smsCode != Text(accounts.settings(), "smsCode")) return Refusal(403, "INVALID_SMS_CODE");
    // The right code lifts the refusal for good, so the next sign-in needs none.
    player->erase("refusal");
    accounts.Save(*player);
  } else if (!refusal.empty()) {
    return Refusal(403, refusal);
  }
  return Ok({{"access_token", Accounts::TokenOf(name)},
             {"token_type", "Bearer"},
             {"profileName", Text(*player, "profileName")},
             {"profileId", player->value("profileId", 0)}});
}

// Stores the posted JSON itself as the account, so extra fields such as "ref" or "phone" are kept
// and can be searched later.
Reply Register(Call& call) {
  Json player = call.body();
  const std::string email = Text(player, "email");
  if (Text(player, "playername").empty()) return Refusal(400, "MISSING_OR_INVALID_FIELDS");
  if (!email.empty() && email.find('@') == std::string::npos) return Refusal(400, "INVALID_EMAIL");
  Accounts accounts(call.documents);
  // Find matches no one for an empty text, so a missing email or user name never counts as a
  // duplicate.
  if (accounts.Find("email", email) || accounts.Find("username", Text(player, "username"))) {
    return Refusal(400, "PLAYER_ALREADY_REGISTERED");
  }

  // A device registers at every start, without an address, and gets the same account each time.
  const auto validation = email.empty() ? 0U : accounts.settings().value("validationType", 0U);
  // The known account is reused only without an email. With one, a new account is made even if the
  // "ref" is known.
  if (const auto known = accounts.Find("ref", Text(player, "ref")); known && email.empty()) {
    player = *known;
  } else {
    if (Text(player, "username").empty()) player["username"] = accounts.UnusedName("player");
    // An empty password is dropped so that the user name takes its place, both in the answer below
    // and in SignIn.
    if (Text(player, "password").empty()) player.erase("password");
    // Type 0 stores an empty text, which SignIn takes as no refusal; type 2 stores
    // "SMS_WAITING_CONFIRMATION". A type above 3 makes at() throw before anything is saved.
    player["refusal"] = kWaitsFor.at(validation);
    accounts.Save(player);
  }
  return Ok({{"username", player.at("username")},
             {"password", player.value("password", Text(player, "username"))},
             {"nickname", Text(player, "nickname")},
             {"validationType", validation}});
}

Reply ConfirmEmail(Call& call) {
  Accounts accounts(call.documents);
  auto player = accounts.Find("username", call["user"]);
  if (!player) return NotFound();
  // Lifts any of the three waiting states, but leaves a refusal for another reason in place.
  if (Text(*player, "refusal").ends_with("_WAITING_CONFIRMATION")) player->erase("refusal");
  accounts.Save(*player);
  return {200, "The account is confirmed.", "text/plain"};
}

// Changes nothing and only reports whether the email or the phone belongs to an account. On
// success the client gets its own request back.
Reply Recover(Call& call) {
  const Json body = call.body();
  const Accounts accounts(call.documents);
  const bool known = ServesApp(call.documents, Text(body, "appId"));
  if (known && (accounts.Find("email", Text(body, "email")) ||
                accounts.Find("phone", Text(body, "phone")))) {
    return Ok(body);
  }
  return {404, Dump({{"status", "404"},
                     {"message", "Nothing matches."},
                     {"code", known ? "NOT_FOUND" : "APP_NOT_FOUND"}})};
}

// Lists the players as links that sign in through the app's own address scheme. The page ends with
// the heading only until the first link is added, which is how that link alone gets the focus.
Reply OutsidePage(Call& call) {
  std::string page =
      "<!doctype html><meta charset=utf-8><meta name=viewport content='width=device-width'>"
      "<title>Sign in</title><body style='font:20px sans-serif;padding:1em'><h1>Sign in as</h1>";
  const Accounts accounts(call.documents);
  for (const Json& player : accounts.players()) {
    const std::string name = Text(player, "username");
    // Anyone may register any name, and this one goes into markup and into an address.
    if (Lower(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._") != name.npos) {
      continue;
    }
    // The first has the keyboard, so that Enter alone signs in.
    page += fmt::format(
        "<p><a href='vuvarazo://?token={0}{1}&amp;refresh_token=refresh-{1}"
        "&amp;expire_date*=4102444800'{2}>{1}</a>",
        kOutsideToken, name, page.ends_with("</h1>") ? " autofocus" : "");
  }
  return {200, page, "text/html; charset=UTF-8"};
}

Reply OutsideSignIn(Call& call, const char* tokenField) {
  const Json body = call.body();
  const std::string token = Text(body, tokenField);
  if (!token.starts_with(kOutsideToken)) return Unauthorized();
  // "outside-ann" looks up "ann". The bare prefix leaves an empty text, which finds no one and is
  // refused.
  const auto player = Accounts(call.documents).Find("username", token.substr(kOutsideToken.size()));
  if (!player) return Unauthorized();
  return Ok({{"message", "OK"},
             {"username", player->at("username")},
             {"accessToken", token},
             {"expiration", "4102444800"},
             {"refreshToken", Text(body, "refreshToken")},
             {"status", 200},
             {"content", {{"username", player->at("username")}}}});
}

Reply Profile(Call& call) {
  // A copy, so the fields changed for the answer never reach the stored account.
  Json profile = call.player;
  profile.erase("password");
  // Sent as text here, whereas SignIn sends it as a number.
  profile["profileId"] = std::to_string(profile.value("profileId", 0));
  profile["refKey"] = Text(profile, "ref");
  profile["enabled"] = true;
  return Ok(profile);
}

Reply UpdateProfile(Call& call) {
  const Json body = call.body();
  for (const auto& [key, value] : body.items()) {
    // The user name is the key by which Save finds the account, so it cannot be changed here.
    // Empty values are skipped, so a field cannot be cleared either. A value that is not text
    // throws before Save, and nothing is stored.
    if (key != "username" && !value.get<std::string>().empty()) call.player[key] = value;
  }
  Accounts(call.documents).Save(call.player);
  return Ok();
}

Reply RegisterTutee(Call& call) {
  const Json body = call.body();
  Accounts accounts(call.documents);
  // With forceNew set, several tutees may share one email.
  if (!body.value("forceNew", false) && accounts.Find("email", Text(body, "studentEmail"))) {
    return Refusal(400, "PLAYER_ALREADY_REGISTERED");
  }
  const std::string username = accounts.UnusedName("tutee");
  // The "username" in the request is the tutor's. Stored as "tutor", it is what ArchiveTutee and
  // Tutees compare.
  accounts.Save({{"username", username},
                 {"playername", body.at("studentName")},
                 {"email", body.at("studentEmail")},
                 {"profileId", body.at("profileId")},
                 {"tutor", body.at("username")}});
  return Ok({{"success", username}, {"status", 200}});
}

Reply ArchiveTutee(Call& call) {
  const Json body = call.body();
  Accounts accounts(call.documents);
  auto tutee = accounts.Find("username", Text(body, "username"));
  // Another tutor's tutee gets the same answer as a name that does not exist.
  if (!tutee || Lower(Text(*tutee, "tutor")) != Lower(Text(body, "tutor"))) return NotFound();
  (*tutee)["archived"] = body.at("archived");
  accounts.Save(*tutee);
  return Ok();
}

Reply Tutees(Call& call) {
  const Accounts accounts(call.documents);
  Json tutees = Json::array();
  // Archived tutees are listed too, marked by their flag, which counts as false until ArchiveTutee
  // sets it.
  for (const Json& player : accounts.players()) {
    if (Lower(Text(player, "tutor")) != Lower(call["user"])) continue;
    tutees.push_back({{"username", player.at("username")},
                      {"name", Text(player, "playername")},
                      {"archived", player.value("archived", false)}});
  }
  return Ok({{"collection", tutees}});
}

Reply KeepPushToken(Call& call) {
  const Json body = call.body();
  // Tokens are added without a look at earlier ones, so the same token may be listed more than
  // once.
  call.documents.Append(PlayerDocument(Text(body, "username"), "pushTokens.json"), body.at("iid"));
  return Ok();
}

}  // namespace

Routes AccountRoutes() {
  using enum Access;
  // Makes a handler for each spelling of the token's field. It keeps only the pointer, so the name
  // must be a literal or live as long as the routes.
  const auto outside = [](const char* tokenField) {
    return [tokenField](Call& call) { return OutsideSignIn(call, tokenField); };
  };
  return {
      {"GET /tavio/player/ping", Anyone, [](Call&) { return Ok({{"code", "OK"}}); }},
      {"POST /tavio/player/v3/login", Anyone, SignIn},
      {"POST /tavio/player/v2/register/{app}", Anyone, Register},
      {"POST /tavio/player/recover-token", Anyone, Recover},
      {"POST /tavio/player/v2/external/register", Anyone, outside("accessToken")},
      {"POST /tavio/player/v2/external/proxy", Anyone, outside("accessToken")},
      {"POST /tavio/player/quelt/register", Anyone, outside("token")},
      {"GET /tavio/player/v2/info", SignedIn, Profile},
      {"POST /tavio/player/v2/updateprofile", SignedIn, UpdateProfile},
      {"POST /tavio/player/v2/tutor/student", SignedIn, RegisterTutee},
      {"POST /tavio/player/v2/tutor/student-archive", SignedIn, ArchiveTutee},
      {"GET /tavio/player/v2/tutor/students/{app}/{user}", SignedIn, Tutees},
      {"POST /tavio/player/push-token", SignedIn, KeepPushToken},
      {"GET /dev/sign-in", Anyone, OutsidePage},
      {"GET /dev/confirm/{user}", Anyone, ConfirmEmail},
  };
}

}  // namespace VostDigital::Dev
