#pragma once

#include <memory>
#include <string>

#include "device/result.h"
#include "engine/graphics/texture.h"
#include "engine/values/vector.h"

namespace VostDigital {

// An open PDF document. Pages count from 0.
class PdfDocument {
 public:
  virtual ~PdfDocument() = default;

  virtual int pageCount() const = 0;
  // In points. Throws std::out_of_range for a page that is not there.
  virtual Vector2 pageSize(int page) const = 0;
  // The page on white, stretched over that many pixels. Throws std::out_of_range as above.
  virtual std::shared_ptr<Texture> Render(int page, int width, int height) = 0;
};

class PdfDocuments {
 public:
  virtual ~PdfDocuments() = default;

  // Bytes that are no PDF, or the wrong password, give an error fit for the log.
  virtual Result<std::unique_ptr<PdfDocument>> Open(std::string bytes,
                                                    const std::string& password) = 0;
};

}  // namespace VostDigital
