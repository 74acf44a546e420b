#include "device/internal/data_folder_lock.h"

#include <stdexcept>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/core/log.h"

namespace VostDigital {
namespace {

// The path of a socket has to be short, so it cannot lie in the data folder.
std::string SocketNameFor(const std::string& folder) {
  const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256);
  const QString place = qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath());
  return (place + "/tavio-player-" + digest.left(8).toHex()).toStdString();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_) throw std::runtime_error(FileFailure("open", folder).error);
  // A file system without locks must not keep the player from starting.
  held_ = flock(folder_.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  socketName_ = SocketNameFor(folder);
}

DataFolderLock::~DataFolderLock() = default;

void DataFolderLock::Listen(std::function<void(std::string)> called) {
  const QString name = QString::fromStdString(socketName_);
  QLocalServer::removeServer(name);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    Log::Warning("Links will not reach this player. {}", server_->errorString().toStdString());
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this, called = std::move(called)] {
    while (QLocalSocket* caller = server_->nextPendingConnection()) {
      QObject::connect(caller, &QLocalSocket::disconnected, server_.get(), [caller, called] {
        called(caller->readAll().toStdString());
        caller->deleteLater();
      });
    }
  });
}

void DataFolderLock::CallHolder(const std::string& link) const {
  constexpr int kPatienceMs = 1000;
  QLocalSocket holder;
  holder.connectToServer(QString::fromStdString(socketName_));
  if (!holder.waitForConnected(kPatienceMs)) return;
  holder.write(QByteArray::fromStdString(link));
  holder.waitForBytesWritten(kPatienceMs);
}

}  // namespace VostDigital
