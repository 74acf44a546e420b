#pragma once

#include <map>
#include <optional>
#include <string>

namespace VostDigital {

// Small named values of this device, kept in one file through Files.
//
// A change is on disk when its call returns. One that cannot be saved is logged, holds for this run
// and is saved with the next. A damaged file counts as empty.
class Settings {
 public:
  bool HasKey(const std::string& key);
  // The fallback stands in for a missing key, and for a value that is not such a number.
  std::string GetString(const std::string& key, const std::string& fallback = {});
  int GetInt(const std::string& key, int fallback = 0);
  float GetFloat(const std::string& key, float fallback = 0);

  void SetString(const std::string& key, std::string value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void DeleteKey(const std::string& key);

 private:
  std::optional<std::string> Find(const std::string& key);
  void Change(const std::string& key, std::optional<std::string> value);
  bool Load();

  // None until the file could be read: what it holds must not be overwritten unseen.
  std::optional<std::map<std::string, std::string>> saved_;
  std::map<std::string, std::optional<std::string>> unsaved_;
};

}  // namespace VostDigital
