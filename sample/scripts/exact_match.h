#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "pages/lists/template_object_list_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

// Shows, above the rows that a search leaves in `list`, the one row that is exactly what was
// searched for: one of its values is the search, whatever the case and the accents. The list keeps
// its rows in their order, where "77" finds the numbers whose files and links hold those digits
// before the number seventy-seven. The row is a copy of the list's own, filled from that group,
// under `place`.
class ExactMatch : public Component {
  REFLECTED(ExactMatch, Component)

 public:
  Ref<TemplateObjectListBehaviour> list;
  Ref<SceneObject> place;
  Event<> OnFound, OnNone;

  void Find(const std::string& search);

 private:
  Ref<SceneObject> shown_;
};

}  // namespace VostDigital::TavioStudio::Sample
