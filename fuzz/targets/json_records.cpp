// Every record that the player stores or is sent, read through the JSON mapper. The first byte
// chooses the record. What reads must write a text that reads back to the same text, and a page
// tree made of any pages must have no ring.
#include <iterator>
#include <set>

#include "engine/json/json.h"
#include "foundation/model/activities.h"
#include "foundation/model/app_data.h"
#include "foundation/model/downloads.h"
#include "foundation/model/i18n.h"
#include "foundation/model/login_data.h"
#include "foundation/model/messenger.h"
#include "foundation/model/node_access.h"
#include "foundation/model/notifications.h"
#include "foundation/model/page_data.h"
#include "foundation/model/preferences.h"
#include "foundation/model/progress.h"
#include "foundation/model/teams.h"
#include "foundation/model/template_data.h"
#include "state/page_tree.h"
#include "support/fuzz_runtime.h"

namespace VostDigital::TavioStudio {
namespace {

template <Json::Mapped T>
void RoundTrip(std::string_view text) {
  const auto first = Json::TryRead<T>(text);
  if (!first) return;
  const std::string written = Json::Write(*first);
  const auto second = Json::TryRead<T>(written);
  Fuzz::Require(second.has_value(), "a written record reads back");
  Fuzz::Require(Json::Write(*second) == written, "a record keeps its text when it is saved again");
  if constexpr (Json::Checked<T>) {
    T whole{};
    try {
      Json::ReadWhole(text, whole);
    } catch (const Json::Error&) {
      return;
    }
    Fuzz::Require(Json::Write(whole) == written, "a whole record reads as any other");
    T again{};
    Json::ReadWhole(written, again);
  }
}

// Pages that share a node id share its children, so a node may be met twice, but never below
// itself.
void RequireNoRing(const PageNodeFK& node, std::set<const PageNodeFK*>& path,
                   std::set<const PageNodeFK*>& done) {
  if (done.contains(&node)) return;
  Fuzz::Require(path.insert(&node).second, "the page tree has no ring");
  for (const auto& child : node.children) RequireNoRing(*child, path, done);
  path.erase(&node);
  done.insert(&node);
}

void BuildTree(std::string_view text) {
  auto pages = Json::TryRead<PageCollection>(text);
  if (!pages) return;
  const auto shared = std::make_shared<PageCollection>(std::move(*pages));
  const PageTree tree(shared);
  std::set<const PageNodeFK*> path, done;
  for (const auto& page : shared->collection) {
    Fuzz::Require(tree.FindPage(page->id) != nullptr, "every page is found by its id");
    RequireNoRing(*page->pageNode, path, done);
  }
}

using Reader = void (*)(std::string_view);
constexpr Reader kReaders[]{
    BuildTree,
    RoundTrip<PageCollection>,
    RoundTrip<AppData>,
    RoundTrip<TemplateData>,
    RoundTrip<TemplateSceneCollection>,
    RoundTrip<I18n>,
    RoundTrip<ActivityCollection>,
    RoundTrip<ProgressNodeCollection>,
    RoundTrip<ProgressObjectCollection>,
    RoundTrip<PlayerPrefsData>,
    RoundTrip<PlayerPrefsByNodeData>,
    RoundTrip<TemplatePrefsData>,
    RoundTrip<AppPrefsData>,
    RoundTrip<MessengerData>,
    RoundTrip<NotificationData>,
    RoundTrip<NotificationStatusCollection>,
    RoundTrip<PlayerTeamEventsData>,
    RoundTrip<PlayerTeamData>,
    RoundTrip<DownloadPointsCollection>,
    RoundTrip<DownloadFinishedCollection>,
    RoundTrip<NodesNotAllowedCollection>,
    RoundTrip<std::vector<NodeTagsData>>,
    RoundTrip<LoginData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  kReaders[data[0] % std::size(kReaders)](Fuzz::BytesOf(data + 1, size - 1));
  return 0;
}

}  // namespace VostDigital::TavioStudio
