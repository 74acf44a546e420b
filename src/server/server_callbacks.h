#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace VostDigital::TavioStudio {

// How a server operation reports; RequestJob says when. The error text is empty exactly on
// success.
using ErrorCallback = std::function<void(const std::string& error)>;
using StatusCallback = std::function<void(std::int64_t status, const std::string& error)>;
// The result is null on failure.
template <class T>
using ResultCallback =
    std::function<void(std::int64_t status, const std::string& error, std::shared_ptr<T> result)>;

}  // namespace VostDigital::TavioStudio
