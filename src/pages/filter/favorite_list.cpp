/*
 * Lists the favourite pages below a link, each with its title and traits. The routine waits for
 * the link and then runs Filter once, logging a failure instead of letting it escape.
 */
#include "pages/filter/favorite_list.h"

#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/reflection/reflect.h"
#include "prefs/tavio_player_prefs.h"

namespace VostDigital::TavioStudio {

REFLECT(FavoriteContent) { REFLECT_FIELD(description); }

REFLECT(FavoriteList) {
  REFLECT_FIELD(p_favorite);
  REFLECT_FIELD(favoriteParent);
  REFLECT_OPERATION(Filter);
}

Routine FavoriteList::FilterWhenReady() {
  // Without a link behaviour there is nothing to wait for, and Filter then throws for the empty
  // link.
  co_await WaitUntil([this] { return !templateLinkBehaviour || templateLinkBehaviour->isReady(); });
  Log::Guard([this] { Filter(); }, this);
}

void FavoriteList::Filter() {
  if (linkText().empty()) {
    throw std::invalid_argument("Could not find pageContet parent link. Try Again later");
  }

  int count = 0;
  for (const std::uint64_t nodeId : NodesBelowLink()) {
    if (!TavioPlayerPrefsByNode::GetBool(nodeId, "Favorite", false)) continue;
    const auto* row = AddRow(p_favorite, favoriteParent, nodeId).GetComponent<FavoriteContent>();
    // Counted before the component check, because the copy is in the list either way.
    ++count;
    if (!row) continue;

    if (row->title) row->title->setText(PreferenceOf(nodeId, "Title"));
    std::vector<std::string> traits;
    for (const std::string_view key : kTraitKeys) traits.push_back(PreferenceOf(nodeId, key));
    // Empty traits keep their place: "A", "" and "C" give "A, , C".
    if (row->description) row->description->setText(fmt::to_string(fmt::join(traits, ", ")));
  }
  if (count > 0) TintFirstRows(*favoriteParent, count);
}

}  // namespace VostDigital::TavioStudio
