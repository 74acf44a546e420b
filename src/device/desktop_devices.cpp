/*
 * Creates the desktop implementations of the device services and gives them to the runtime.
 * ProvideDesktopDevices first settles the folders and then tries to lock the data folder; only the
 * player that gets the lock goes on to provide services. Links from its own start and from later
 * starts of the program take the same way, through OpenLink to DeepLinks.
 */
#include "device/desktop_devices.h"

#include <filesystem>
#include <stdexcept>

#include <QApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include "device/deep_links.h"
#include "device/internal/curl_http.h"
#include "device/internal/data_folder_lock.h"
#include "device/internal/desktop_gallery.h"
#include "device/internal/desktop_info.h"
#include "device/internal/desktop_media.h"
#include "device/internal/desktop_pdf.h"
#include "device/internal/desktop_screen.h"
#include "device/internal/desktop_secret_store.h"
#include "device/internal/desktop_shell.h"
#include "device/internal/desktop_web_views.h"
#include "device/internal/disk_files.h"
#include "device/internal/keyring.h"
#include "device/internal/local_app_services.h"
#include "device/internal/window_dialogs.h"
#include "device/permissions.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {
namespace {

// A desktop program has its user's rights and nobody to ask.
class DesktopPermissions final : public Permissions {
 public:
  PermissionState Check(Permission) const override { return PermissionState::Granted; }
  void Request(Permission) override {}
  bool CanOpenSettings() const override { return false; }
  void OpenSettings() override {}
};

std::string UserFolder(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString();
}

std::string ResolvedFolder(const std::string& given, const std::string& fallback) {
  // A relative path counts from the working directory. weakly_canonical resolves links and ".."
  // but accepts a path whose end does not exist yet, as the data folder may not at the first
  // start.
  const auto path = std::filesystem::weakly_canonical(
      std::filesystem::absolute(given.empty() ? fallback : given));
  // A path such as "/home/data/" has an empty file name, and its parent path is "/home/data". This
  // keeps the rule that Folders have no closing slash.
  return path.has_filename() ? path : path.parent_path();
}

Folders PrepareFolders(const DesktopOptions& options) {
  Folders folders;
  folders.installation = QCoreApplication::applicationDirPath().toStdString();
  folders.packed =
      ResolvedFolder(options.packedFolder, folders.installation + "/" TAVIO_PACKED_FROM_PROGRAM);
  folders.data = ResolvedFolder(options.dataFolder,
                                UserFolder(QStandardPaths::GenericDataLocation) + "/tavio-player");
  // The folder has to be made before the access test, which would fail on a missing one. The test
  // is still needed, since a folder that already exists may be read-only for this user.
  if (const Status made = MakeFolders(folders.data); !made) throw std::runtime_error(made.error);
  if (access(folders.data.c_str(), W_OK) != 0) {
    throw std::runtime_error(FileFailure("write to", folders.data).error);
  }
  return folders;
}

void OpenLink(std::string link) {
  if (!link.empty()) Service<DeepLinks>().Receive(std::move(link));
}

}  // namespace

bool ProvideDesktopDevices(Runtime& runtime, const DesktopOptions& options) {
  // The cast gives null both when there is no application object and when it is only a
  // QGuiApplication or QCoreApplication.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw std::logic_error("The desktop devices need a QApplication.");
  }
  const Folders folders = PrepareFolders(options);
  // The lock comes before any service that works in the data folder. Without it, ClearCache below
  // would empty the cache of a player that is already running.
  auto lock = std::make_unique<DataFolderLock>(folders.data);
  if (!lock->isHeld()) {
    lock->CallHolder(options.link);
    return false;
  }
  // The runtime takes over the lock, so it stays held after this function returns. A later start
  // without a link still brings the window to the front; OpenLink then drops the empty text.
  runtime.Provide<DataFolderLock>(std::move(lock)).Listen([](std::string link) {
    Service<Stage>().window().requestActivate();
    OpenLink(std::move(link));
  });

  runtime.Provide<Files>(std::make_unique<DiskFiles>(folders)).ClearCache();
  runtime.Provide<SecretStore>(
      std::make_unique<DesktopSecretStore>(std::make_unique<Keyring>(folders.data)));
  runtime.Provide<Http>(std::make_unique<CurlHttp>());
  runtime.Provide<DeviceInfo>(std::make_unique<DesktopInfo>());
  runtime.Provide<DeviceScreen>(std::make_unique<DesktopScreen>());
  runtime.Provide<MediaDevices>(std::make_unique<DesktopMedia>());
  runtime.Provide<PdfDocuments>(std::make_unique<DesktopPdf>());
  runtime.Provide<WebViews>(std::make_unique<DesktopWebViews>(folders.data + "/web"));
  runtime.Provide<Permissions>(std::make_unique<DesktopPermissions>());
  runtime.Provide<Dialogs>(std::make_unique<WindowDialogs>());
  runtime.Provide<Gallery>(
      std::make_unique<DesktopGallery>(UserFolder(QStandardPaths::PicturesLocation)));
  runtime.Provide<SystemShell>(std::make_unique<DesktopShell>());
  runtime.Provide<AppServices>(std::make_unique<LocalAppServices>());
  // DeepLinks keeps the address until a handler is set, so the link may be passed on this early.
  OpenLink(options.link);
  return true;
}

}  // namespace VostDigital
