#include "device/deep_links.h"

#include <utility>

#include <QByteArray>
#include <QList>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital {
namespace {

std::string UnescapeQueryText(QByteArray text) {
  return QByteArray::fromPercentEncoding(text.replace('+', ' ')).toStdString();
}

}  // namespace

LinkActivation LinkActivation::Parse(std::string uri) {
  LinkActivation link{.uri = std::move(uri)};
  const std::string located = link.uri.substr(0, link.uri.find('#'));
  if (const auto mark = located.find('?'); mark != std::string::npos) {
    link.rawQuery = located.substr(mark + 1);
  }
  for (const QByteArray& pair : QByteArray::fromStdString(link.rawQuery).split('&')) {
    if (pair.isEmpty()) continue;
    const qsizetype nameLength = pair.contains('=') ? pair.indexOf('=') : pair.size();
    link.query[UnescapeQueryText(pair.left(nameLength))] =
        UnescapeQueryText(pair.mid(nameLength + 1));
  }
  return link;
}

void DeepLinks::SetHandler(Object* owner, Handler handler) {
  owner_ = owner;
  handler_ = std::move(handler);
  DeliverSoon();
}

void DeepLinks::Receive(std::string address) {
  waiting_.push_back(std::move(address));
  DeliverSoon();
}

void DeepLinks::DeliverSoon() {
  Service<FrameLoop>().Post([this] {
    if (!handler_ || owner_.expired()) return;
    const Handler handler = handler_;
    for (const std::string& address : std::exchange(waiting_, {})) {
      Log::Guard([&] { handler(LinkActivation::Parse(address)); }, owner_);
    }
  });
}

}  // namespace VostDigital
