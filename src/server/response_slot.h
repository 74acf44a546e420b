#pragma once

#include <memory>

namespace VostDigital::TavioStudio {

template <class Record>
struct ResponseSlot;

// What a slot holds. Only ResponseCache writes it, and the runtime keeps it.
struct ResponseSlotContent {
  std::shared_ptr<void> record;
  bool isBlank = false;

 private:
  static ResponseSlotContent& Of(const void* slot);

  template <class Record>
  friend struct ResponseSlot;
  friend class ResponseCache;
};

// A slot of ResponseCache, which names it by its own address. The record needs no more than a
// declaration here: whoever reads it includes its model.
template <class Record>
struct ResponseSlot {
  std::shared_ptr<Record> operator()() const {
    return std::static_pointer_cast<Record>(ResponseSlotContent::Of(this).record);
  }
  // The call succeeded, but its answer had no body or LacksContent. Such a record is no reason to
  // give up a good local copy.
  bool isBlank() const { return ResponseSlotContent::Of(this).isBlank; }
};

}  // namespace VostDigital::TavioStudio
