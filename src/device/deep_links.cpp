/*
 * Holds incoming addresses until there is a handler and hands them over, parsed, inside a frame.
 * SetHandler and Receive both post the same delivery, so either may come first.
 */
#include "device/deep_links.h"

#include <sstream>
#include <utility>

#include "device/url_text.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital {

LinkActivation LinkActivation::Parse(std::string uri) {
  LinkActivation link{.uri = std::move(uri)};
  const std::string located = link.uri.substr(0, link.uri.find('#'));
  if (const auto mark = located.find('?'); mark != std::string::npos) {
    link.rawQuery = located.substr(mark + 1);
  }
  std::istringstream pairs(link.rawQuery);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    // Splitting comes before unescaping, so an escaped "=" or "&" stays in its value. Only the
    // first "=" splits: "a=b=c" gives "a" the value "b=c".
    link.query[UnescapeUrl(pair.substr(0, equals))] =
        equals == std::string::npos ? "" : UnescapeUrl(pair.substr(equals + 1));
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
    // A copy, since the handler may call SetHandler while it runs. The list is emptied before the
    // loop for the same reason: an address received meanwhile waits for its own delivery.
    const Handler handler = handler_;
    for (const std::string& address : std::exchange(waiting_, {})) {
      Log::Guard([&] { handler(LinkActivation::Parse(address)); }, owner_);
    }
  });
}

}  // namespace VostDigital
