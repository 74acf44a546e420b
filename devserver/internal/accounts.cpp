/*
 * Works on a copy of the accounts document that is read once at construction, and Save writes that
 * copy back whole. An object therefore misses what another one saves after that, and should live
 * no longer than one operation.
 */
#include "devserver/internal/accounts.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

constexpr const char* kAccounts = "accounts.json";

}  // namespace

// The defaults make sure that "players" and "teams" exist, as players() and SignIn expect.
Accounts::Accounts(Documents& documents)
    : documents_(documents),
      json_(documents.Read(kAccounts, {{"players", Json::array()}, {"teams", Json::object()}})) {}

std::string Accounts::TokenOf(std::string_view username) { return "token-of-" + Lower(username); }

std::optional<Json> Accounts::Find(const char* field, std::string_view text) const {
  for (const Json& player : players()) {
    if (!text.empty() && Lower(Text(player, field)) == Lower(text)) return player;
  }
  return std::nullopt;
}

std::optional<Json> Accounts::FindByToken(std::string_view token) const {
  for (const Json& player : players()) {
    if (TokenOf(Text(player, "username")) == token) return player;
  }
  return std::nullopt;
}

// With player1 and player2 taken, "player" gives player3. Nothing is reserved until Save.
std::string Accounts::UnusedName(std::string_view stem) const {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}{}", stem, number);
    if (!Find("username", name)) return name;
  }
}

// Replaces the whole entry, so a field that the caller erased is gone.
void Accounts::Save(const Json& player) {
  Json& all = json_["players"];
  const auto same = std::find_if(all.begin(), all.end(), [&](const Json& other) {
    return Lower(Text(other, "username")) == Lower(Text(player, "username"));
  });
  if (same == all.end()) {
    all.push_back(player);
  } else {
    *same = player;
  }
  documents_.Write(kAccounts, json_);
}

}  // namespace VostDigital::Dev
