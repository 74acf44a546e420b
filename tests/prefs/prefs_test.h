/*
 * Gives preference tests one base with the paths and requests of the test user. Its helpers turn
 * the items in memory, on disk and on the server into the same short texts, so that the three can
 * be compared directly. Others store a confirmed item or fetch an answer without handing it to the
 * store.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "prefs/tavio_player_prefs.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {

class PrefsTest : public ServerTest {
 protected:
  using Prefs = TavioPlayerPrefs;
  using Texts = std::vector<std::string>;

  static constexpr const char* kFile = "apps/DE/DEMO/players/AN/ANA/playerPreferences.json";
  static constexpr const char* kPost = "POST /tavio/player/v2/prefs/";
  static constexpr const char* kFetch = "GET /tavio/player/v2/prefs/";

  // "key=value", with a "*" when dirty.
  static Texts Summary(const PlayerPrefsData& data) {
    // The order of the collection is kept, so ElementsAre on the result checks order too. A dirty
    // "a" with value 1 becomes "a=1*".
    Texts items;
    for (const PlayerPrefsItem& item : data.collection) {
      items.push_back(item.key + '=' + item.value + (item.dirty ? "*" : ""));
    }
    return items;
  }
  static Texts InMemory() { return Summary(Prefs::playerPrefsData()); }
  // Reads the file directly and not through the store, so looking does not change what the store
  // has loaded.
  Texts OnDisk() const { return Summary(Json::Read<PlayerPrefsData>(dataFolder().Get(kFile))); }
  Texts OnServer(const std::string& user = kUser) const {
    // A user without a record gives an empty text, which is not parsed but returned as no items.
    const std::string held = server.Get("players/" + user + "/preferences.json");
    return held.empty() ? Texts() : Summary(Json::Read<PlayerPrefsData>(held));
  }

  static std::string Stamp() { return ChangeStamps::currentPlayerPrefs.GetFor(kUser); }
  static void SetStamp(const std::string& stamp) {
    ChangeStamps::currentPlayerPrefs.SetFor(kUser, stamp);
  }

  // The post sends whatever is dirty, so earlier unsent items are confirmed along with this one.
  void SetConfirmed(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Await(Prefs::PostDirtyPlayerPrefsItemsNow());
  }

  // The caller decides when to pass the answer to Initialize, and so can make it arrive late.
  std::shared_ptr<PlayerPrefsData> Fetch() {
    Await(RuntimeServerManager::GetPlayerPrefs(app(), kUser, {}, {}));
    return RuntimeServerManager::getPlayerPrefsResponse();
  }
};

}  // namespace VostDigital::TavioStudio
