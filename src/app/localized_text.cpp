#include "app/localized_text.h"

#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

REFLECT(LocalizedText) { REFLECT_FIELD(key); }

void LocalizedText::OnEnable() {
  auto* text = sceneObject().GetComponent<Text>();
  if (!text) return;
  if (std::string found = AppState::GetI18n(key); found != key) text->setText(std::move(found));
}

}  // namespace VostDigital::TavioStudio
