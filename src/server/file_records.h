#pragma once

#include <cstdint>
#include <string>

#include "engine/json/fields.h"

namespace VostDigital::TavioStudio {

// The answers of the file operations. Name them as RuntimeServerManager::FileUploadResponse.
struct FileRecords {
  struct FileUploadResponse {
    std::string msg, hash;
    std::int64_t size = 0;
    std::string contentType;
    std::int64_t status = 0;

    JSON_FIELDS(msg, hash, size, contentType, status)
  };

  // The misspellings are the server's.
  struct DonwloadDataResponseObject {
    std::string url, contenType;
    std::int32_t contentLength = 0;
    std::string fileName;

    JSON_FIELDS(url, contenType, contentLength, fileName)
  };
};

}  // namespace VostDigital::TavioStudio
