#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/json.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio {

// The half of StoreFile that does not depend on the record.
class StoreFileBase {
 public:
  // Called when the file is found missing or damaged, and before it is deleted.
  std::function<void()> onMissing;

  const std::string& path() const { return path_; }
  bool exists() const;
  // Memory has taken in the file, or there was none.
  bool isRead() const { return known_; }
  // Memory holds a change that the file lacks: a write failed, or the mode is Live.
  bool isUnsaved() const { return unsaved_; }
  // For a change whose Save comes later: no Load undoes it meanwhile.
  void NoteChange() { unsaved_ = true; }

 protected:
  enum class Found { Record, Nothing, Unreadable };

  explicit StoreFileBase(std::string path) : path_(std::move(path)) {}

  // `parse` throws Json::Error for a damaged file.
  Found Read(const std::function<void(std::string_view)>& parse) const;
  bool Write(std::string_view text);
  void Remove();

  // A read has been tried; what the file holds is known.
  mutable bool opened_ = false, known_ = false;
  bool unsaved_ = false;

 private:
  bool SetAside(std::string_view reason) const;
  void LogFailure(std::string_view what, std::string reason) const;

  std::string path_;
};

// A record in memory and its JSON file. Nothing here throws; failures are logged.
//
// - The file is read on first use, and is never overwritten before it could be read.
// - One that is not valid JSON is renamed to NAME.damaged and counts as missing.
// - After a failed write the change stays in memory, and the next Save or Load writes it.
// - In the Live mode no file is touched, and Load and Save give false.
template <Json::Mapped Record>
class StoreFile : public StoreFileBase {
 public:
  // Puts the work in `local` over `stored`, a file that could be read only after it was done.
  using Recover = std::function<void(Record& stored, const Record& local)>;

  // Without `recover` the record is only a copy of the server's, and memory wins.
  explicit StoreFile(std::string path, Recover recover = {})
      : StoreFileBase(std::move(path)), recover_(std::move(recover)) {}

  // Save follows every change. Load and Save may replace what the record holds.
  Record& data() { return Opened(); }
  const Record& data() const { return Opened(); }

  // Reads the file over the record, unless memory is ahead of it. False when there is none.
  bool Load() {
    if (!LocalCopy::IsKept()) return false;
    if (!unsaved_) return ReadInto(data_) == Found::Record;
    Save();
    return known_;
  }

  bool Save() {
    unsaved_ = true;
    if (!LocalCopy::IsKept() || !CatchUp()) return false;
    text_ = Json::Write(data_, std::move(text_));
    return Write(text_);
  }

  // Empties the record and deletes the file, read or not.
  void Delete() {
    data_ = {};
    Remove();
  }

  // Leaves what `trim` leaves, which tells whether that is anything; if not, the file is deleted.
  // A file that cannot be read stays as it is.
  void Trim(const std::function<bool(Record&)>& trim) {
    const bool mayDelete = !LocalCopy::IsKept() || CatchUp();
    if (trim(data_)) {
      Save();
    } else if (mayDelete) {
      Delete();
    }
  }

 private:
  Found ReadInto(Record& record) const {
    return Read([&record](std::string_view text) { Json::ReadInto(text, record); });
  }

  Record& Opened() const {
    if (!opened_ && LocalCopy::IsKept()) ReadInto(data_);
    opened_ = true;
    return data_;
  }

  // False while the file may hold work that memory lacks.
  bool CatchUp() {
    Opened();
    if (known_ || !recover_) return true;
    Record stored;
    if (ReadInto(stored) == Found::Record) {
      recover_(stored, data_);
      data_ = std::move(stored);
    }
    return known_;
  }

  mutable Record data_;
  Recover recover_;
  // Kept for its memory alone.
  std::string text_;
};

}  // namespace VostDigital::TavioStudio
