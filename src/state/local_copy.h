#pragma once

#include <string>
#include <utility>

#include "engine/json/json.h"
#include "foundation/io_utils.h"

namespace VostDigital::TavioStudio::LocalCopy {

// Records kept as JSON files. In the Live mode no file is written, read or deleted, and the result
// is false. A failure of the disk throws IOError.

bool IsKept();

template <Json::Mapped Record>
bool Write(const std::string& path, const Record& record) {
  if (!IsKept()) return false;
  IOUtils::WriteFile(path, Json::Write(record));
  return true;
}

// Overwrites the fields that the file holds. False when there is no file. Throws Json::Error for a
// damaged one, and then leaves the record as it was.
template <Json::Mapped Record>
bool ReadInto(const std::string& path, Record& record) {
  if (!IsKept() || !IOUtils::FileExists(path)) return false;
  Json::ReadInto(IOUtils::ReadFile(path), record);
  return true;
}

// The same, but fields that the file lacks become those of a new record.
template <Json::Mapped Record>
bool Read(const std::string& path, Record& record) {
  Record fresh;
  if (!ReadInto(path, fresh)) return false;
  record = std::move(fresh);
  return true;
}

void Delete(const std::string& path);

}  // namespace VostDigital::TavioStudio::LocalCopy
