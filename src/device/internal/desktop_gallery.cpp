#include "device/internal/desktop_gallery.h"

#include <utility>

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include "device/internal/posix_files.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {
namespace {

// The desktop's own dialog where Qt can reach it, else Qt's. The item's state tells of its end.
constexpr const char* kPickerQml = R"(
import QtQuick
import QtQuick.Dialogs
Item {
  id: picker
  property alias folder: dialog.currentFolder
  property alias filters: dialog.nameFilters
  property url chosen
  function open() { dialog.open() }
  FileDialog {
    id: dialog
    onAccepted: { picker.chosen = selectedFile; picker.state = "closed" }
    onRejected: picker.state = "closed"
  }
  states: State { name: "closed" }
})";

Status SavePicture(std::string_view bytes, const std::string& path, const std::string& pictures) {
  if (!LiesBelow(path, pictures)) return FileFailure("write", path, EACCES);
  auto writer = BeginAtomicWrite(path, pictures);
  return writer ? (*writer)->CommitWith(bytes) : writer.status();
}

}  // namespace

DesktopGallery::DesktopGallery(std::string picturesFolder)
    : picturesFolder_(std::move(picturesFolder)) {
  // It has to go before the stage that made it.
  Service<FrameLoop>().On(FrameLoop::Phase::Shutdown, [this] { picker_.reset(); });
}

DesktopGallery::~DesktopGallery() = default;

PermissionState DesktopGallery::Pick(MediaKind kind, std::function<void(std::string)> picked) {
  if (isBusy()) {
    Service<FrameLoop>().Post(std::bind_front(std::move(picked), ""));
    return PermissionState::Granted;
  }
  picked_ = std::move(picked);
  try {
    OpenPicker(kind);
  } catch (const std::exception& error) {
    Log::Exception(error);
    Deliver({});
  }
  return PermissionState::Granted;
}

PermissionState DesktopGallery::SaveImage(std::string_view bytes, const std::string& album,
                                          const std::string& fileName,
                                          std::function<void(bool)> saved) {
  const Status status =
      SavePicture(bytes, picturesFolder_ + '/' + album + '/' + fileName, picturesFolder_);
  if (!status) Log::Warning("{}", status.error);
  if (saved) Service<FrameLoop>().Post(std::bind_front(std::move(saved), status.error.empty()));
  return PermissionState::Granted;
}

void DesktopGallery::OpenPicker(MediaKind kind) {
  const bool image = kind == MediaKind::Image;
  QString folder = image ? QString::fromStdString(picturesFolder_)
                         : QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  if (!QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  }
  const QString patterns = image ? "*.jpg *.jpeg *.png *.gif *.webp *.bmp"
                                 : "*.mp4 *.webm *.avi *.mpg *.mpeg *.ogv *.mov *.mkv";
  const QString filter =
      QString("%1 (%2 %3)").arg(image ? "Pictures" : "Videos", patterns, patterns.toUpper());

  auto& stage = Service<Stage>();
  picker_ = stage.CreateItem(
      kPickerQml, {{"folder", QUrl::fromLocalFile(folder)}, {"filters", QStringList{filter}}});
  picker_->setParentItem(stage.window().contentItem());
  QObject::connect(picker_.get(), &QQuickItem::stateChanged, [this] {
    Deliver(picker_->property("chosen").toUrl().toLocalFile().toStdString());
  });
  QMetaObject::invokeMethod(picker_.get(), "open");
}

void DesktopGallery::Deliver(std::string path) {
  Service<FrameLoop>().Post([this, path = std::move(path)] {
    picker_.reset();
    std::exchange(picked_, nullptr)(path);
  });
}

}  // namespace VostDigital
