/*
 * Turns a two-button box into an answer that a routine can await.
 */
#include "device/dialogs.h"

#include <memory>

namespace VostDigital {

Task<bool> Dialogs::Ask(std::string title, std::string message, std::string first,
                        std::string second) {
  // Shared with both buttons, because the box can outlast a stopped routine and a click then still
  // writes here.
  const auto answer = std::make_shared<std::optional<bool>>();
  Show({std::move(title),
        std::move(message),
        {std::move(first), [answer] { *answer = true; }},
        DialogButton{std::move(second), [answer] { *answer = false; }}});
  co_await WaitUntil([&answer] { return answer->has_value(); });
  co_return answer->value();
}

}  // namespace VostDigital
