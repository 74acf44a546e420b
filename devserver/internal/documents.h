#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace VostDigital::Dev {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json);
// Empty when `object` has no such text.
std::string Text(const Json& object, const char* key);
// The name of one of a player's documents.
std::string PlayerDocument(std::string_view username, std::string_view name);

// Everything that the server holds: texts and files by name, each with the time of its last change.
class Documents {
 public:
  using Time = std::chrono::system_clock::time_point;

  // Without one, the system's clock is used.
  std::optional<Time> heldTime;
  // As an ISO text, like the stamps.
  std::string Now() const;

  const std::string* Find(const std::string& name) const;
  // The names that start with `prefix`, sorted.
  std::vector<std::string> Names(std::string_view prefix = {}) const;
  // `empty`, overwritten with the fields of the document if there is one.
  Json Read(const std::string& name, Json empty = Json::object()) const;
  // The latest change among them; the zero date when none exists.
  std::string Stamp(const std::vector<std::string>& names) const;

  // Without `changed`, its stamp is later than every stamp so far.
  void Put(const std::string& name, std::string content, std::optional<Time> changed = {});
  void Write(const std::string& name, const Json& json) { Put(name, Dump(json)); }
  // Adds an entry to a document that is an array.
  void Append(const std::string& name, Json entry);

 private:
  struct Document {
    std::string content;
    Time changed;
  };

  Time Clock() const { return heldTime.value_or(std::chrono::system_clock::now()); }

  std::map<std::string, Document> documents_;
  Time latest_;
};

}  // namespace VostDigital::Dev
