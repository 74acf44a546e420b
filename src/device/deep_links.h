#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace VostDigital {

struct LinkActivation {
  // Splits the address. In the query, percent escapes are read as UTF-8 and "+" as a space; a name
  // without "=" has an empty value, and of a repeated name the last value counts.
  static LinkActivation Parse(std::string uri);

  std::string uri;
  // Between "?" and "#", as written.
  std::string rawQuery;
  std::map<std::string, std::string> query;
};

// The addresses that open the app. Those that come before there is a handler wait for it.
class DeepLinks {
 public:
  using Handler = std::function<void(const LinkActivation&)>;

  // It is called inside a frame, for as long as its owner, if it has one, lives.
  void SetHandler(Object* owner, Handler handler);
  // Called by the platform, or by a test.
  void Receive(std::string address);

 private:
  void DeliverSoon();

  Ref<Object> owner_;
  Handler handler_;
  std::vector<std::string> waiting_;
};

}  // namespace VostDigital
