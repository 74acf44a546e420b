/*
 * Replaces a Text's words with the table's entry for its key.
 */
#include "app/localized_text.h"

#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

REFLECT(LocalizedText) { REFLECT_FIELD(key); }

std::string LocalizedText::Find(std::string_view key, std::string_view ownWords) {
  // GetI18n returning the key itself counts as not found.
  std::string found = AppState::GetI18n(key);
  return found == key ? std::string(ownWords) : found;
}

void LocalizedText::OnEnable() {
  // The fallback is whatever the Text shows now, which may be an earlier translation.
  if (auto* text = sceneObject().GetComponent<Text>()) text->setText(Find(key, text->text()));
}

}  // namespace VostDigital::TavioStudio
