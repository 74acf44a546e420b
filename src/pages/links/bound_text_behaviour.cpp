#include "pages/links/bound_text_behaviour.h"

#include <utility>

#include "engine/reflection/reflect.h"
#include "foundation/scene/delay_utils.h"

namespace VostDigital::TavioStudio {

REFLECT(BoundTextBehaviour) {}

void BoundTextBehaviour::setBoundText(std::string text) {
  text_ = std::move(text);
  isTextNew_ = !text_.empty();
  EvaluateAtEndOfFrame();
}

void BoundTextBehaviour::OnEnable() { EvaluateAtEndOfFrame(); }

void BoundTextBehaviour::Start() {
  hasStarted_ = true;
  EvaluateNewText();
}

// Not at once: the bindings that are still to be applied would undo what its listeners do.
void BoundTextBehaviour::EvaluateAtEndOfFrame() {
  if (!isTextNew_ || !hasStarted_ || !isActiveAndEnabled()) return;
  DelayUtils::WaitForEndOfFrame(*this, false, [this] { EvaluateNewText(); });
}

void BoundTextBehaviour::EvaluateNewText() {
  if (std::exchange(isTextNew_, false)) Evaluate();
}

}  // namespace VostDigital::TavioStudio
