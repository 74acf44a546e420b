/*
 * Registers the stored fields of the template bindings, objects and lists with reflection, and
 * answers from the bindings whether an object is filled.
 */
#include "app/template_parts.h"

#include <algorithm>

#include "engine/reflection/reflect.h"
#include "foundation/values/serialization_manager.h"

namespace VostDigital::TavioStudio {

// `filling` is not registered: it only tells one filling from the next while the scene runs.
REFLECT(PropertyData) {
  REFLECT_FIELD(id);
  REFLECT_FIELD(internalRef);
  REFLECT_FIELD(propertyName);
  REFLECT_FIELD(propertyType);
  REFLECT_FIELD(propertyValue);
  REFLECT_FIELD(propertySource);
  REFLECT_FIELD(importable);
  REFLECT_FIELD(downloadable);
  // The authoring tool stores these too, as they stood when it saved the scene.
  REFLECT_FIELD(pageContentId);
  REFLECT_FIELD(hasBeenProcessed);
  REFLECT_FIELD(hasData);
  REFLECT_FIELD(isReady);
  REFLECT_FIELD(hackEditorHasErrors);
}

REFLECT(TemplateObject) {
  REFLECT_FIELD(id);
  REFLECT_FIELD(propertyCollection);
}

REFLECT(TemplateObjectList) {
  REFLECT_FIELD(id);
  REFLECT_FIELD(shuffle);
}

const ValueType* PropertyData::TryGetType() const {
  return SerializationManager::TryGetType(propertyType);
}

// Also true for an object without bindings, because all_of holds for an empty collection.
bool TemplateObject::isReady() const {
  return std::ranges::all_of(propertyCollection, &PropertyData::isReady);
}

}  // namespace VostDigital::TavioStudio
