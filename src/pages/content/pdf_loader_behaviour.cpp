/*
 * Waits for a bound PDF, works out where its file lies below the data folder, and passes folder
 * and name to a viewer component on the same object. The viewer's type and loading operation are
 * looked up by name through reflection. If the operation or a matching component is not found, the
 * routine logs an error and ends before it waits.
 */
#include "pages/content/pdf_loader_behaviour.h"

#include <algorithm>

#include "app/app_controller.h"
#include "device/files.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "uiext/views/pdf_viewer.h"

namespace VostDigital::TavioStudio {
namespace {

using Libs::UIExtensions::PdfDocumentSource;

// The viewer is known to this holder only by the name of its type and of its loading operation,
// so that another viewer can take its place.
constexpr std::string_view kViewerType = "PdfViewer";
constexpr std::string_view kLoadOperation = "LoadDocumentFromPersistentDataPath";

// `load` is set only when `type` is, so a test of `load` covers both.
struct ViewerType {
  const TypeInfo* type = nullptr;
  const Member* load = nullptr;
};

const ViewerType& FindViewerType() {
  // The lookup runs on first use and its outcome is kept, so a type registered later is not
  // noticed.
  static const ViewerType found = [] {
    ViewerType viewer{TypeInfo::Find(kViewerType)};
    const Member* load =
        viewer.type ? viewer.type->FindMember(kLoadOperation, Member::Kind::Operation) : nullptr;
    // OpenWhenBound passes a PdfDocumentSource, so an operation of another value family counts as
    // not found.
    if (load && load->family == Value::FamilyOf<PdfDocumentSource>()) viewer.load = load;
    return viewer;
  }();
  return found;
}

// Strips both kinds of slash from both ends: "/docs/a/" gives first 1 and last 6, hence the six
// characters "docs/a". A text of separators alone becomes empty.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of("/\\");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of("/\\") - first + 1);
}

}  // namespace

REFLECT(PDFLoaderBehaviour) {
  REFLECT_FIELD(pdfFile);
  REFLECT_FIELD(folder);
  REFLECT_FIELD(fileName);
  REFLECT_OPERATION(Share);
}

void PDFLoaderBehaviour::Share() {
  static_cast<void>(AppController::ShareBinaryContent(*this, "pdfFile"));
}

void PDFLoaderBehaviour::Start() { StartRoutine(OpenWhenBound()); }

Routine PDFLoaderBehaviour::OpenWhenBound() {
  const ViewerType& viewerType = FindViewerType();
  if (!viewerType.load) {
    Log::Write(LogLevel::Error, "The types of the PDF viewer were not found.", this);
    co_return;
  }
  Ref<Component> viewer;
  for (Component* component : sceneObject().GetComponents<Component>()) {
    if (component->typeInfo().IsA(*viewerType.type)) viewer = component;
  }
  if (!viewer) {
    Log::Write(LogLevel::Error, "The PDF viewer component was not found.", this);
    co_return;
  }

  co_await WaitUntil([this] { return !PDFFile::IsNullOrEmpty(pdfFile); });
  // The wait can last many frames, so the viewer is tested again before use.
  if (!viewer) co_return;
  const std::string path = AppState::GetFileServerPersistentDataPath(pdfFile.ToString(), "");
  const auto slash = path.find_last_of("/\\");
  const std::string_view directory =
      slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(0, slash);
  const std::string& data = Service<Files>().folders().data;
  // With data "/app/data" and path "/app/data/docs/a.pdf", this leaves "/docs", and the folder
  // becomes "docs".
  const std::string_view below =
      directory.starts_with(data) ? directory.substr(data.size()) : directory;
  folder = std::string(Trimmed(below));
  fileName = slash == std::string::npos ? path : path.substr(slash + 1);

  viewerType.load->call(static_cast<Object*>(viewer.get()),
                        Value::Of(PdfDocumentSource{folder, fileName, "", 0}));
}

}  // namespace VostDigital::TavioStudio
