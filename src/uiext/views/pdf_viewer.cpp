/*
 * Loads a PDF from the data folder and shows it as a column of images inside a scrolled content
 * object. Loading makes one empty image per page; Layout gives the pages their places and sizes
 * from the view's width and the zoom, and LateUpdate fills or empties their textures as the
 * content scrolls. `pages_` is in document order, and the `top` that Layout stores in each entry
 * is what both GoToPage and LateUpdate measure by, so Layout has to run before either is of use.
 * Offsets count downwards from the content's top edge.
 */
#include "uiext/views/pdf_viewer.h"

#include <algorithm>
#include <cmath>

#include <QQuickWindow>

#include "device/files.h"
#include "device/pdf_documents.h"
#include "engine/controls/scroll_rect.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/image.h"
#include "engine/graphics/stage.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

// Larger pages are drawn smaller and stretched, which keeps a page of a zoomed poster in memory.
constexpr int kMaxPixels = 4096;

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

REFLECT(PdfDocumentSource) {
  REFLECT_FIELD(folder);
  REFLECT_FIELD(fileName);
  REFLECT_FIELD(password);
  REFLECT_FIELD(pageIndex);
}

REFLECT(PdfViewer) {
  REFLECT_FIELD(content);
  REFLECT_FIELD(spacing);
  REFLECT_FIELD(minZoom);
  REFLECT_FIELD(maxZoom);
  REFLECT_FIELD(zoomStep);
  REFLECT_FIELD(onDocumentLoaded);
  REFLECT_FIELD(onDocumentFailed);
  REFLECT_PROPERTY(zoom, setZoom);
  REFLECT_OPERATION(LoadDocumentFromPersistentDataPath);
  REFLECT_OPERATION(CloseDocument);
  REFLECT_OPERATION(ZoomIn);
  REFLECT_OPERATION(ZoomOut);
  REFLECT_OPERATION(GoToPage);
}

PdfViewer::PdfViewer() = default;
PdfViewer::~PdfViewer() = default;

void PdfViewer::LoadDocumentFromPersistentDataPath(PdfDocumentSource source) {
  // The old document goes first, so a load that fails leaves the viewer empty rather than on the
  // previous pages.
  CloseDocument();
  if (!content) {
    Log::Write(LogLevel::Error, "The PDF viewer has no content for its pages.", this);
    return;
  }
  Files& files = Service<Files>();
  const std::string path = JoinPath(JoinPath(files.folders().data, source.folder), source.fileName);
  Result<std::string> bytes = files.Read(path);
  // A failed read is passed on as the result of opening, so both kinds of failure leave through
  // the one branch below.
  Result<std::unique_ptr<PdfDocument>> opened =
      bytes ? Service<PdfDocuments>().Open(std::move(*bytes), source.password)
            : Result<std::unique_ptr<PdfDocument>>(bytes.status());
  if (!opened) {
    Log::Write(LogLevel::Warning, fmt::format("{} ({})", opened.error(), path), this);
    onDocumentFailed.Invoke(opened.error());
    return;
  }

  document_ = std::move(*opened);
  for (int index = 0; index < document_->pageCount(); ++index) {
    SceneObject& object = SceneObject::Create(fmt::format("Page {}", index + 1), content.get());
    // Both anchors lie at the content's top left, so the size delta that Layout sets is the page's
    // whole size. With the pivot at the middle of the top edge, its position gives the page's
    // centre across and its top edge down.
    object.setAnchorMin({0, 1});
    object.setAnchorMax({0, 1});
    object.setPivot({0.5f, 1});
    object.AddComponent<RawImage>().raycastTarget = false;
    pages_.push_back({&object, document_->pageSize(index)});
  }
  Layout();
  // Needs the tops and the content height that Layout has just set.
  GoToPage(source.pageIndex);
  onDocumentLoaded.Invoke(document_->pageCount());
}

void PdfViewer::CloseDocument() {
  for (const Page& page : pages_) {
    if (page.object) page.object->Destroy();
  }
  pages_.clear();
  document_.reset();
}

int PdfViewer::pageCount() const { return document_ ? document_->pageCount() : 0; }

void PdfViewer::setZoom(float zoom) {
  // The zoom outlives CloseDocument, so the next document opens at the last one.
  zoom = std::clamp(zoom, minZoom, maxZoom);
  if (zoom == zoom_) return;
  // The point at the middle of the view stays there.
  ScrollRect* scroll = scrollRect();
  // Has to be read before Layout resizes the content, and is put back after it.
  const Vector2 position = scroll ? scroll->normalizedPosition() : Vector2{};
  zoom_ = zoom;
  Layout();
  if (scroll) scroll->setNormalizedPosition(position);
}

void PdfViewer::GoToPage(int page) {
  if (!content || page < 0 || page >= std::ssize(pages_)) return;
  // Leaves the gap above the page in view and stops at the content's end. With content 2000 high,
  // a view of 600 and a spacing of 8, a page at 1800 would want 1792 but gets 1400.
  const float top = std::max(0.0f, pages_[page].top - spacing);
  const float range = std::max(0.0f, content->sizeDelta().y - viewHeight());
  content->setAnchoredPosition({content->anchoredPosition().x, std::min(top, range)});
}

void PdfViewer::OnRectChanged() { Layout(); }

void PdfViewer::LateUpdate() {
  if (!document_ || !content) return;
  // Pages within a view's height of the view are drawn, those further off are let go.
  const float height = viewHeight();
  // A view 600 high that is scrolled to 1000 shows 1000 to 1600 and keeps pages that touch 400 to
  // 2200.
  const float from = content->anchoredPosition().y - height, to = from + 3 * height;
  const float ratio = static_cast<float>(Service<Stage>().window().effectiveDevicePixelRatio());
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    Page& page = pages_[index];
    auto* image = page.object ? page.object->GetComponent<RawImage>() : nullptr;
    if (!image) continue;
    const Vector2 size = page.object->sizeDelta();
    if (page.top > to || page.top + size.y < from) {
      if (image->texture()) image->setTexture(nullptr);
      continue;
    }
    // Drawn at the size that it is shown, which a canvas may scale.
    const Vector2 pixels = page.object->worldRect().size() * ratio;
    // One factor for both sides keeps the page's proportions: 8192 by 2048 pixels becomes 4096 by
    // 1024. The 1 in the maximum avoids a division by zero for a page without size.
    const float shrink = std::min(1.0f, kMaxPixels / std::max({pixels.x, pixels.y, 1.0f}));
    const int width = std::max(1, static_cast<int>(std::lround(pixels.x * shrink)));
    const int tall = std::max(1, static_cast<int>(std::lround(pixels.y * shrink)));
    const auto& shown = image->texture();
    // A texture of the right size is kept, so a page at rest is not rendered every frame; a zoom
    // changes the size and brings a new rendering.
    if (shown && shown->width() == width && shown->height() == tall) continue;
    Log::Guard([&] { image->setTexture(document_->Render(static_cast<int>(index), width, tall)); },
               this);
  }
}

void PdfViewer::OnDestroy() { document_.reset(); }

float PdfViewer::viewHeight() const { return sceneObject().size().y; }

ScrollRect* PdfViewer::scrollRect() const { return sceneObject().GetComponent<ScrollRect>(); }

void PdfViewer::Layout() {
  if (!content || pages_.empty()) return;
  float widest = 0;
  for (const Page& page : pages_) widest = std::max(widest, page.points.x);
  const float room = sceneObject().size().x - 2 * spacing;
  // The widest page fits between the side gaps at zoom 1, and the others share its scale. A view
  // of 416 with a spacing of 8 has room for 400, so a widest page of 800 points gets 0.5. Without
  // any room the zoom alone counts.
  const float scale = (room > 0 && widest > 0 ? room / widest : 1) * zoom_;

  // At least as wide as the view, so that pages zoomed out stay centred in it.
  const float width = std::max(sceneObject().size().x, widest * scale + 2 * spacing);
  float top = spacing;
  for (Page& page : pages_) {
    page.top = top;
    const Vector2 size = page.points * scale;
    if (page.object) {
      page.object->setSizeDelta(size);
      page.object->setAnchoredPosition({width / 2, -top});
    }
    // Moves on even if the page's object is gone, so the later pages keep their places. After the
    // last page it includes the closing gap and is the content's height.
    top += size.y + spacing;
  }
  content->setAnchorMin({0, 1});
  content->setAnchorMax({0, 1});
  content->setPivot({0, 1});
  content->setSizeDelta({width, top});
}

}  // namespace VostDigital::Libs::UIExtensions
