#pragma once

#include <string>

#include "foundation/extensions/dates.h"

// Records keep a date as the text that came, and send it back unchanged.
//
// STORED_DATE(lastUpdated); declares that text, holding the zero date at first, and
// lastUpdatedAsDateTime(): the local time, or the zero date when the text does not parse.
#define STORED_DATE(name) STORED_DATE_OR(name, ExtensionUtils::kZeroDateText)

// The same for a text that is empty at first.
#define OPTIONAL_DATE(name) STORED_DATE_OR(name, {})

#define STORED_DATE_OR(name, initial)                                           \
  DateTime name##AsDateTime() const { return ExtensionUtils::ParseDate(name); } \
  std::string name = initial
