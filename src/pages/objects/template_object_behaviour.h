#pragma once

#include <optional>
#include <string>

#include "app/template_parts.h"

namespace VostDigital::TavioStudio {

// Marks an object of a template scene that pages fill through its bindings.
class TemplateObjectBehaviour : public TemplateObject {
  REFLECTED(TemplateObjectBehaviour, TemplateObject)

 public:
  std::string internalRef;
  bool notifyAsProgressItem = false;

  // For an object that is no progress item these two only warn, and the second gives none.
  void SetProgressDone();
  std::optional<bool> GetProgressDone() const;
};

}  // namespace VostDigital::TavioStudio
