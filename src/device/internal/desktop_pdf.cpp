/*
 * Opens PDF documents from bytes in memory through Qt PDF and draws their pages as textures. Open
 * builds a QtPdfDocument and hands it out only after Load has succeeded, so a caller never
 * receives one without pages. Pages count from zero, and both size and drawing check the number
 * before Qt sees it.
 */
#include "device/internal/desktop_pdf.h"

#include <stdexcept>

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

namespace VostDigital {
namespace {

// Each text completes the sentence that Load begins, hence the lower case and the missing full
// stop.
std::string Reason(QPdfDocument::Error error) {
  switch (error) {
    case QPdfDocument::Error::FileNotFound:
    case QPdfDocument::Error::DataNotYetAvailable:
      return "it is empty or cut short";
    case QPdfDocument::Error::InvalidFileFormat:
      return "it is not a PDF document";
    case QPdfDocument::Error::IncorrectPassword:
      return "the password is wrong";
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      return "its protection is not supported";
    default:
      return "it is damaged";
  }
}

class QtPdfDocument final : public PdfDocument {
 public:
  explicit QtPdfDocument(std::string bytes) : bytes_(QByteArray::fromStdString(bytes)) {}

  Status Load(const std::string& password) {
    // The bytes have to be set first, since a QBuffer that is already open refuses new ones.
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::ReadOnly);
    document_.setPassword(QString::fromStdString(password));
    // The whole document is in the buffer, so it loads before this returns.
    document_.load(&buffer_);
    // A document that loads but has no pages is refused as well.
    if (document_.status() == QPdfDocument::Status::Ready && document_.pageCount() > 0) return {};
    return {"The document cannot be opened: " + Reason(document_.error()) + "."};
  }

  int pageCount() const override { return document_.pageCount(); }

  Vector2 pageSize(int page) const override {
    Require(page);
    const QSizeF size = document_.pagePointSize(page);
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
  }

  std::shared_ptr<Texture> Render(int page, int width, int height) override {
    Require(page);
    QImage image = document_.render(page, QSize(width, height));
    if (image.isNull())
      image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    // Qt leaves a page's background transparent, so the page is painted over white.
    QImage onWhite(image.size(), QImage::Format_RGBA8888);
    onWhite.fill(Qt::white);
    {
      // The painter has to be gone before the image is moved into the texture, which is why it has
      // a scope of its own.
      QPainter painter(&onWhite);
      painter.drawImage(0, 0, image);
    }
    return std::make_shared<Texture>(std::move(onWhite));
  }

 private:
  // With three pages, 0 to 2 pass, while -1 and 3 throw.
  void Require(int page) const {
    if (page < 0 || page >= document_.pageCount()) {
      throw std::out_of_range("The document has no page " + std::to_string(page) + ".");
    }
  }

  // The order matters, as members are destroyed from the last to the first: the document goes
  // before the buffer it reads, and the buffer before the bytes it points to.
  QByteArray bytes_;
  QBuffer buffer_;
  QPdfDocument document_;
};

}  // namespace

Result<std::unique_ptr<PdfDocument>> DesktopPdf::Open(std::string bytes,
                                                      const std::string& password) {
  auto document = std::make_unique<QtPdfDocument>(std::move(bytes));
  if (Status loaded = document->Load(password); !loaded) return loaded;
  return std::unique_ptr<PdfDocument>(std::move(document));
}

}  // namespace VostDigital
