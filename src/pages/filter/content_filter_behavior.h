#pragma once

#include <cstdint>
#include <string>

#include "pages/filter/page_finder.h"
#include "pages/lists/template_object_list_behaviour.h"

namespace VostDigital::TavioStudio {

class FilterResult : public FoundPageRow {
  REFLECTED(FilterResult, FoundPageRow)
};

// Searches the pages below a link by the options that are on in three lists of toggle buttons.
class ContentFilterBehavior : public PageFinder {
  REFLECTED(ContentFilterBehavior, PageFinder)

 public:
  // The first text of an option's row is what a page's preference has to equal.
  Ref<TemplateObjectListBehaviour> TypeTransferChildren, AcometimentoChildren,
      numCaregiversChildren;
  Ref<SceneObject> resultPanel, baseResult, resultParent;
  // An empty criterion fits any page.
  std::string transferencia, acometimento, nCuidadores;

  // Adds its rows after those of earlier searches. A failure is logged.
  void Filter();
  void CloseResult() const;

 private:
  void TakeCriterion(const TemplateObjectListBehaviour* options, std::string& criterion);
  bool Matches(std::uint64_t nodeId) const;
  void ShowMatches();
};

}  // namespace VostDigital::TavioStudio
