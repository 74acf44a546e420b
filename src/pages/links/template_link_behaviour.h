#pragma once

#include <string>

#include "engine/core/event.h"
#include "foundation/values/plain_text.h"
#include "pages/links/bound_text_behaviour.h"

namespace VostDigital::TavioStudio {

// Leads to another node, and tells the scene whether the learner may go there.
class TemplateLinkBehaviour : public BoundTextBehaviour, public ILinkTarget {
  REFLECTED(TemplateLinkBehaviour, BoundTextBehaviour)

 public:
  // They override the opened node's template preferences.
  std::string linkParams;
  // The second is also raised for a node that does not exist.
  Event<> OnLinkAllowed, OnLinkNotAllowed;

  Link link() const { return boundText(); }
  void setLink(const Link& link) { setBoundText(link); }
  void SetLinkParams(std::string parameters) override { linkParams = std::move(parameters); }

  // Waits for the link if that has not come yet. Refusing a blocked node is left to the controller.
  void OpenLink();
  // Raises one of the two events and says which; neither without a controller. A link that is no
  // number is an error about `context`.
  bool ReportAccess(const Object& context) const;

 protected:
  void Evaluate() override { ReportAccess(*this); }
};

}  // namespace VostDigital::TavioStudio
