#include "device/internal/desktop_gallery.h"

#include <span>
#include <utility>

#include <QFileDialog>
#include <QFileInfo>
#include <QQuickWindow>
#include <QStandardPaths>

#include "device/internal/posix_files.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {
namespace {

Status SavePicture(std::string_view bytes, const std::string& path, const std::string& pictures) {
  if (!LiesBelow(path, pictures)) return FileFailure("write", path, EACCES);
  auto writer = BeginAtomicWrite(path, pictures);
  return writer ? (*writer)->CommitWith(bytes) : writer.status();
}

// Over the middle of the player's window, and no larger than it as far as the chooser can shrink:
// centred on the screen it would hang off one side of a phone-sized window, or lie elsewhere.
void PlaceOverWindow(QFileDialog& dialog) {
  QQuickWindow& window = Service<Stage>().window();
  dialog.winId();
  dialog.windowHandle()->setTransientParent(&window);
  const QRect area = window.geometry();
  const QSize size = dialog.sizeHint().boundedTo(area.size()).expandedTo(dialog.minimumSizeHint());
  QRect placed({}, size);
  placed.moveCenter(area.center());
  dialog.setGeometry(placed);
}

QString PatternsOf(std::span<const std::string_view> extensions) {
  QStringList patterns;
  for (const std::string_view extension : extensions) {
    patterns << "*." + QString::fromUtf8(extension.data(), std::ssize(extension));
  }
  return patterns.join(' ');
}

}  // namespace

DesktopGallery::DesktopGallery(std::string picturesFolder)
    : picturesFolder_(std::move(picturesFolder)) {}

DesktopGallery::~DesktopGallery() = default;

PermissionState DesktopGallery::Pick(MediaKind kind, std::function<void(std::string)> picked) {
  if (isBusy()) {
    Service<FrameLoop>().Post(std::bind_front(std::move(picked), ""));
    return PermissionState::Granted;
  }
  picked_ = std::move(picked);
  OpenPicker(kind);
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
  const QString patterns =
      image ? PatternsOf(kPictureFileTypes) : "*.mp4 *.webm *.avi *.mpg *.mpeg *.ogv *.mov *.mkv";
  // Patterns alone, since a word would not follow the app's language as Qt's own words do.
  const QString filter = patterns + ' ' + patterns.toUpper();

  picker_ = std::make_unique<QFileDialog>(nullptr, QString(), folder, filter);
  picker_->setFileMode(QFileDialog::ExistingFile);
  PlaceOverWindow(*picker_);
  QObject::connect(picker_.get(), &QDialog::finished, [this](int result) {
    const QString path = result == QDialog::Accepted ? picker_->selectedFiles().value(0) : "";
    Service<FrameLoop>().Post([this, path = path.toStdString()] {
      // This frame may be running inside an event loop of the dialog's.
      picker_.release()->deleteLater();
      std::exchange(picked_, nullptr)(path);
    });
  });
  picker_->setModal(true);
  picker_->show();
}

}  // namespace VostDigital
