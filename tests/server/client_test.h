#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {

using Client = RuntimeServerManager;

inline constexpr std::uint64_t kLargestId = 18446744073709551615U;

// What the callbacks of one operation were given.
struct Heard {
  int calls = 0;
  // -1 for a callback that is not told.
  std::int64_t status = -1;
  // The last text.
  std::string error;
  bool hasObject = false;
  // The object, if it is a record.
  std::string json;

  // Fits every shape of callback.
  auto callback() {
    return [this](const auto&... arguments) {
      ++calls;
      (Note(arguments), ...);
    };
  }

  void Note(std::int64_t value) { status = value; }
  void Note(const std::string& text) { error = text; }
  void Note(const HttpTransfer&) {}
  template <class T>
  void Note(const std::shared_ptr<T>& object) {
    hasObject = object != nullptr;
    if constexpr (Json::Mapped<T>) json = object ? Json::Write(*object) : "";
  }
};

// Calls an operation of the client with a callback, waits, and gives what was heard.
#define CALL(operation, ...)                                                     \
  Hear([&](Heard& heard) {                                                       \
    return Client::operation(app(), __VA_OPT__(__VA_ARGS__, ) heard.callback()); \
  })

class ClientTest : public ServerTest {
 protected:
  Heard Hear(const std::function<RoutineHandle(Heard&)>& start) {
    Heard heard;
    Await(start(heard));
    Settle();
    EXPECT_EQ(heard.calls, 1);
    return heard;
  }

  Dev::Request LastRequest() const { return server.Received().back(); }
};

}  // namespace VostDigital::TavioStudio
