#pragma once

#include <optional>
#include <string>
#include <utility>

namespace VostDigital {

// Success, or why not: a sentence fit for the log.
struct [[nodiscard]] Status {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

// A value, or why there is none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Status failure) : status_(std::move(failure)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return value_.value(); }
  const T& operator*() const { return value_.value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }

  const Status& status() const { return status_; }
  const std::string& error() const { return status_.error; }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace VostDigital
