/*
 * Opens the linked node and reports whether it may be opened, both by parsing the text that the
 * base class holds.
 */
#include "pages/links/template_link_behaviour.h"

#include <cstdint>

#include "engine/reflection/reflect.h"
#include "foundation/scene/delay_utils.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

REFLECT(TemplateLinkBehaviour) {
  REFLECT_PROPERTY(link, setLink);
  REFLECT_FIELD(linkParams);
  REFLECT_FIELD(OnLinkAllowed);
  REFLECT_FIELD(OnLinkNotAllowed);
  REFLECT_OPERATION(OpenLink);
}

void TemplateLinkBehaviour::OpenLink() {
  AppState* app = AppState::instance();
  if (!app) return;
  const Ref self(this);
  // The wait also ends when this object is gone, and the action then does nothing. The parameters
  // are read only at that point, so ones set during the wait count.
  DelayUtils::WaitWhile(
      *app, [self] { return self && self->boundText().empty(); }, true,
      [self, app] {
        if (!self) return;
        const auto nodeId = ParseInteger<std::uint64_t>(self->boundText()).value_or(0);
        if (nodeId != 0) app->OpenLink(nodeId, self->linkParams);
      });
}

bool TemplateLinkBehaviour::ReportAccess(const Object& context) const {
  const auto nodeId =
      ParseBoundId<std::uint64_t>(boundText(), "node id from link", context).value_or(0);
  const AppState* app = AppState::instance();
  if (!app) return false;
  // A node without a page is refused before its permission is asked.
  const bool allowed = app->FindPageByNode(nodeId) && app->IsNodeAllowed(nodeId);
  (allowed ? OnLinkAllowed : OnLinkNotAllowed).Invoke();
  return allowed;
}

}  // namespace VostDigital::TavioStudio
