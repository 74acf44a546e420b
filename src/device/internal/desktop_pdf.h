#pragma once

#include "device/pdf_documents.h"

namespace VostDigital {

// Qt PDF. A document reads its bytes from memory, so a file needs no extension.
class DesktopPdf final : public PdfDocuments {
 public:
  Result<std::unique_ptr<PdfDocument>> Open(std::string bytes,
                                            const std::string& password) override;
};

}  // namespace VostDigital
