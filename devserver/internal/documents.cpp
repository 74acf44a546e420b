/*
 * Keeps named texts in a sorted map and stamps each with the time of its change. Write and Append
 * both end in Put, the one place where content and stamps are set. There is no lock here, so
 * callers must take turns.
 */
#include "devserver/internal/documents.h"

#include <algorithm>

#include <fmt/chrono.h>

#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

// The fixed width lets Stamp compare times as plain text.
std::string IsoText(Documents::Time time) {
  const auto milliseconds = time.time_since_epoch() / std::chrono::milliseconds(1);
  return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(milliseconds / 1000), milliseconds % 1000);
}

}  // namespace

std::string Dump(const Json& json) {
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Text(const Json& object, const char* key) { return object.value(key, ""); }

std::string PlayerDocument(std::string_view username, std::string_view name) {
  return fmt::format("players/{}/{}", Lower(username), name);
}

std::string Documents::Now() const { return IsoText(Clock()); }

const std::string* Documents::Find(const std::string& name) const {
  const auto found = documents_.find(name);
  return found == documents_.end() ? nullptr : &found->second.content;
}

std::vector<std::string> Documents::Names(std::string_view prefix) const {
  std::vector<std::string> names;
  for (auto at = documents_.lower_bound(std::string(prefix));
       at != documents_.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  return names;
}

Json Documents::Read(const std::string& name, Json empty) const {
  // Objects are merged field by field, and a null removes a field. An array replaces `empty`
  // whole, which Append relies on.
  if (const std::string* content = Find(name)) empty.merge_patch(Json::parse(*content));
  return empty;
}

std::string Documents::Stamp(const std::vector<std::string>& names) const {
  std::string stamp = "0001-01-01T00:00:00.000Z";
  for (const std::string& name : names) {
    if (Find(name)) stamp = std::max(stamp, IsoText(documents_.at(name).changed));
  }
  return stamp;
}

void Documents::Put(const std::string& name, std::string content, std::optional<Time> changed) {
  // With the clock held, two changes in a row still get stamps 1 ms apart, the smallest step that
  // the text shows.
  const Time time = changed.value_or(std::max(Clock(), latest_ + std::chrono::milliseconds(1)));
  latest_ = std::max(latest_, time);
  documents_[name] = {std::move(content), time};
}

void Documents::Append(const std::string& name, Json entry) {
  Json entries = Read(name, Json::array());
  entries.push_back(std::move(entry));
  Write(name, entries);
}

}  // namespace VostDigital::Dev
