#pragma once

#include <string>

#include "app/template_parts.h"
#include "foundation/values/binary_file.h"

namespace VostDigital::TavioStudio {

// Opens the page's PDF content, once it is bound and downloaded, in the PDF viewer on the same
// object. Sharing hands the content to the controller.
class PDFLoaderBehaviour : public Component, public IShareableComponent {
  REFLECTED(PDFLoaderBehaviour, Component)

 public:
  PDFFile pdfFile;
  // Set when the document is opened: its folder below the writable data folder, without a
  // separator at either end, and its file name.
  std::string folder, fileName;

  void Share() override;

 protected:
  void Start() override;

 private:
  Routine OpenWhenBound();
};

}  // namespace VostDigital::TavioStudio
