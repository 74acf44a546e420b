#pragma once

#include <cstdint>
#include <string>

#include "engine/json/fields.h"

namespace VostDigital::TavioStudio {

// What messages and notifications have in common.

enum class DeliveryStatus : std::uint32_t { NONSENT, SENT, DELIVERED, READ };

struct DeliveryStatusFK {
  std::uint32_t id = 0;
  DeliveryStatus status = DeliveryStatus::NONSENT;

  JSON_FIELDS(id, status)
};

struct AttachmentData {
  std::uint32_t id = 0;
  // Of a file: its name, its hash and its MIME type.
  std::string label, content, contentType;
  bool isFile = false;

  JSON_FIELDS(id, label, content, contentType, isFile)
};

}  // namespace VostDigital::TavioStudio
