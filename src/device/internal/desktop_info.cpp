#include "device/internal/desktop_info.h"

#include <fstream>

#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QSysInfo>

namespace VostDigital {
namespace {

// The rest of the first line that begins with `prefix`.
std::string SystemText(const std::string& path, std::string_view prefix = {}) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return {};
}

std::string FirmwareText(const std::string& maker, const std::string& product) {
  const std::string folder = "/sys/class/dmi/id/";
  const std::string text = SystemText(folder + maker) + ' ' + SystemText(folder + product);
  return QByteArray::fromStdString(text).trimmed().toStdString();
}

// The machine's own id is confidential, so the server gets one that is only derived from it.
std::string MachineIdentifier() {
  const std::string machine = SystemText("/etc/machine-id");
  if (machine.size() != 32) return std::string(DeviceFacts::kNoIdentifier);
  const QByteArray digest = QMessageAuthenticationCode::hash(
      "tavio-player", QByteArray::fromStdString(machine), QCryptographicHash::Sha256);
  return digest.left(16).toHex().toStdString();
}

}  // namespace

DesktopInfo::DesktopInfo() {
  facts_.productName = "Tavio Player";
  facts_.applicationVersion = TAVIO_VERSION;
  facts_.identifier = MachineIdentifier();
  facts_.name = QSysInfo::machineHostName().toStdString();
  facts_.model = FirmwareText("sys_vendor", "product_name");
  if (facts_.model.empty()) facts_.model = "PC";
  facts_.operatingSystem = QSysInfo::prettyProductName().toStdString();

  const QLocale locale = QLocale::system();
  const bool isSet = locale.language() != QLocale::C;
  facts_.language = isSet ? QLocale::languageToCode(locale.language()).toStdString() : "en";
  facts_.region = QLocale::territoryToCode(locale.territory()).toStdString();

  facts_.bios = FirmwareText("bios_vendor", "bios_version");
  facts_.mainBoard = FirmwareText("board_vendor", "board_name");
  facts_.processor = SystemText("/proc/cpuinfo", "model name\t: ");
}

Reachability DesktopInfo::reachability() const {
  Reachability best = Reachability::None;
  for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
    if (!link.flags().testFlag(QNetworkInterface::IsRunning) ||
        link.flags().testFlag(QNetworkInterface::IsLoopBack) || link.addressEntries().isEmpty()) {
      continue;
    }
    // The kernel names mobile broadband links "ww...".
    if (!link.name().startsWith("ww")) return Reachability::LocalNetwork;
    best = Reachability::CarrierData;
  }
  return best;
}

}  // namespace VostDigital
