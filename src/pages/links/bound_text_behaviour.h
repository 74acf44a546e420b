#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/text/numbers.h"
#include "pages/objects/template_object_behaviour.h"

namespace VostDigital::TavioStudio {

// The number in `text`. Without one it logs "Could not parse `what`" about `context`.
template <std::integral Id>
std::optional<Id> ParseBoundId(std::string_view text, std::string_view what,
                               const Object& context) {
  const auto id = ParseInteger<Id>(text);
  if (!id)
    Log::Write(LogLevel::Error, fmt::format("Could not parse {}: \"{}\"", what, text), &context);
  return id;
}

// A template object that acts on one typed text: once it has started and the text has come, and
// again whenever it is given one, as in a recycled row.
class BoundTextBehaviour : public TemplateObjectBehaviour {
  REFLECTED(BoundTextBehaviour, TemplateObjectBehaviour)

 protected:
  const std::string& boundText() const { return text_; }
  void setBoundText(std::string text);
  // The text is not empty.
  virtual void Evaluate() = 0;

  void OnEnable() override;
  void Start() override;

 private:
  void EvaluateAtEndOfFrame();
  void EvaluateNewText();

  std::string text_;
  bool hasStarted_ = false, isTextNew_ = false;
};

}  // namespace VostDigital::TavioStudio
