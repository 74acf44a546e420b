/*
 * Keeps settings as text in a JSON list of key and value pairs. The file is loaded on first need
 * into saved_, while unsaved_ holds changes not yet on disk and wins in every lookup. Change
 * records first, then tries to write everything pending; a failed load or write leaves the changes
 * waiting for the next attempt.
 */
#include "device/settings.h"

#include <charconv>

#include "device/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/json/json.h"

namespace VostDigital {
namespace {

constexpr const char* kSettingsFile = "settings.json";

struct StoredSetting {
  std::string key, value;

  JSON_FIELDS(key, value)
};

template <class Number>
Number NumberOr(const std::string& text, Number fallback) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be the number: "12" gives 12, while "12px", an empty text or a value out
  // of range gives the fallback.
  return error == std::errc() && stop == end ? number : fallback;
}

}  // namespace

bool Settings::HasKey(const std::string& key) { return Find(key).has_value(); }

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  return Find(key).value_or(fallback);
}

int Settings::GetInt(const std::string& key, int fallback) {
  return NumberOr(GetString(key), fallback);
}

float Settings::GetFloat(const std::string& key, float fallback) {
  return NumberOr(GetString(key), fallback);
}

void Settings::SetString(const std::string& key, std::string value) {
  Change(key, std::move(value));
}

void Settings::SetInt(const std::string& key, int value) { Change(key, fmt::to_string(value)); }
void Settings::SetFloat(const std::string& key, float value) { Change(key, fmt::to_string(value)); }
void Settings::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

std::optional<std::string> Settings::Find(const std::string& key) {
  // A pending deletion is found here as an empty optional, which hides the value still in saved_.
  if (const auto change = unsaved_.find(key); change != unsaved_.end()) return change->second;
  if (!Load() || !saved_->contains(key)) return std::nullopt;
  return saved_->at(key);
}

void Settings::Change(const std::string& key, std::optional<std::string> value) {
  // Recorded before loading, so that the change holds for this run even when the file cannot be
  // read.
  unsaved_[key] = std::move(value);
  if (!Load()) return;

  // The changes go into a copy. saved_ must keep matching the disk, so it is replaced only after
  // the write succeeded.
  auto values = *saved_;
  for (const auto& [name, text] : unsaved_) {
    if (text) {
      values[name] = *text;
    } else {
      values.erase(name);
    }
  }
  // Setting a value to what it already is costs no write, yet still clears the pending change.
  if (values != *saved_) {
    std::vector<StoredSetting> stored;
    for (const auto& [name, text] : values) stored.push_back({name, text});
    const Status written = Service<Files>().Write(kSettingsFile, Json::Write(stored));
    if (!written) return Log::Error("The settings were not saved. {}", written.error);
    saved_ = std::move(values);
  }
  unsaved_.clear();
}

bool Settings::Load() {
  if (saved_) return true;

  auto& files = Service<Files>();
  // A missing file reads as an empty list and loads normally. Only a failed read returns false,
  // and then the next call tries again.
  const auto json = files.FileExists(kSettingsFile) ? files.Read(kSettingsFile) : std::string("[]");
  if (!json) {
    Log::Error("The settings were not loaded. {}", json.error());
    return false;
  }
  // Set before parsing, so a damaged file counts as loaded, and the next real change replaces it.
  saved_.emplace();
  if (const auto stored = Json::TryRead<std::vector<StoredSetting>>(*json)) {
    // Of entries with the same key, emplace keeps the first.
    for (const auto& [key, value] : *stored) saved_->emplace(key, value);
  } else {
    Log::Warning("The settings file is damaged and counts as empty.");
  }
  return true;
}

}  // namespace VostDigital
