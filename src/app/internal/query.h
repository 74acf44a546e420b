#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

// One request of the controller's, sent when asked and aborted with this object. It keeps its own
// answer, so what other requests leave in the slot cannot be taken for it. A failure is logged.
class QueryBase {
 public:
  QueryBase() = default;
  QueryBase(const QueryBase&) = delete;
  QueryBase& operator=(const QueryBase&) = delete;
  virtual ~QueryBase() { request_.Stop(); }

  virtual RoutineHandle Send() = 0;
  bool isAnswered() const { return answered_; }
  // It succeeded, but said nothing. See ResponseSlot::isBlank.
  bool isBlank() const { return blank_; }

 protected:
  RoutineHandle request_;
  bool answered_ = false, blank_ = false;
};

template <class Record>
class Query final : public QueryBase {
 public:
  // `operation` is one of RuntimeServerManager's, which answers in `slot`.
  template <class Operation, class... Arguments>
  Query(const ResponseSlot<Record>& slot, Operation operation, Arguments... arguments)
      : slot_(slot),
        send_(std::bind_front(operation, std::ref(AppState::Current()), std::move(arguments)...)) {}

  RoutineHandle Send() override {
    request_ = send_([this](const std::string& error) {
      AppState::LogErrorIfFails(error);
      answer_ = slot_();
      answered_ = answer_ != nullptr;
      blank_ = slot_.isBlank();
    });
    return request_;
  }

  // Null unless it is answered.
  const std::shared_ptr<Record>& answer() const { return answer_; }

 private:
  const ResponseSlot<Record>& slot_;
  std::function<RoutineHandle(ErrorCallback)> send_;
  std::shared_ptr<Record> answer_;
};

template <class Record, class... Arguments>
std::shared_ptr<Query<Record>> MakeQuery(const ResponseSlot<Record>& slot,
                                         Arguments... operationAndArguments) {
  return std::make_shared<Query<Record>>(slot, std::move(operationAndArguments)...);
}

}  // namespace VostDigital::TavioStudio
