#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/values/vector.h"

namespace VostDigital {
class PdfDocument;
class RawImage;
class ScrollRect;
}  // namespace VostDigital

namespace VostDigital::Libs::UIExtensions {

// Where a document lies: a file in a folder below the writable data folder.
struct PdfDocumentSource {
  REFLECTED_RECORD(PdfDocumentSource)

  std::string folder, fileName, password;
  // Scrolled to first.
  int pageIndex = 0;
};

// Shows the pages of a PDF document one below the other, as wide as the view at zoom 1. It goes on
// the viewport of a scroll view, and puts a child for each page into `content`, which it sizes.
// Pages are drawn when they come near the view, at the size they are shown.
class PdfViewer : public Component {
  REFLECTED(PdfViewer, Component)

 public:
  Ref<SceneObject> content;
  // Around and between the pages.
  float spacing = 8;
  float minZoom = 0.5f, maxZoom = 4, zoomStep = 1.25f;

  // With the number of pages.
  Event<int> onDocumentLoaded;
  // A file that is missing, cut short or no PDF leaves the view empty, says so in the log and
  // raises this with the reason.
  Event<const std::string&> onDocumentFailed;

  PdfViewer();
  ~PdfViewer() override;

  // Replaces the document shown.
  void LoadDocumentFromPersistentDataPath(PdfDocumentSource source);
  void CloseDocument();

  int pageCount() const;
  float zoom() const { return zoom_; }
  void setZoom(float zoom);
  void ZoomIn() { setZoom(zoom_ * zoomStep); }
  void ZoomOut() { setZoom(zoom_ / zoomStep); }
  void GoToPage(int page);

 protected:
  void OnRectChanged() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Page {
    Ref<SceneObject> object;
    Vector2 points;
    float top = 0;
  };

  float viewHeight() const;
  void Layout();
  ScrollRect* scrollRect() const;

  std::unique_ptr<PdfDocument> document_;
  std::vector<Page> pages_;
  float zoom_ = 1;
};

}  // namespace VostDigital::Libs::UIExtensions
