#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devserver/internal/documents.h"

namespace VostDigital::Dev {

// The document "accounts.json". User names are compared without regard to case.
class Accounts {
 public:
  explicit Accounts(Documents& documents);

  // It is made of the name, so that a token outlives a restart of the server.
  static std::string TokenOf(std::string_view username);

  const Json& settings() const { return json_; }
  const Json& players() const { return json_.at("players"); }
  // The first player with that text in that field. An empty text finds no one.
  std::optional<Json> Find(const char* field, std::string_view text) const;
  std::optional<Json> FindByToken(std::string_view token) const;
  std::string UnusedName(std::string_view stem) const;
  // Adds the player, or replaces the one of that name.
  void Save(const Json& player);

 private:
  Documents& documents_;
  Json json_;
};

}  // namespace VostDigital::Dev
