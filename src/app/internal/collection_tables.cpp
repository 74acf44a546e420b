/*
 * Builds the tables that tell a CollectionSync what to keep up to date for the signed-in player, a
 * tutee or a team member. Each entry ties a stamp on the device to a field of the server's stats
 * and to the copies which that stamp covers. LearnerQueries makes the requests, and the helpers
 * below it join them to one function that reads the local copy and one that installs the answers.
 * The sync calls those functions later, so they hold their own copies of paths and names and do
 * not refer to locals of the builders.
 */
#include "app/internal/collection_tables.h"

#include "foundation/model/app_stats_data.h"
#include "foundation/model/node_access.h"
#include "foundation/model/teams.h"
#include "prefs/tavio_app_prefs.h"
#include "prefs/tavio_player_prefs.h"
#include "prefs/tavio_template_prefs.h"
#include "records/activities/activity_manager.h"
#include "records/progress/progress_manager.h"
#include "records/teams/player_team_manager.h"
#include "state/local_copy.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio::CollectionTables {
namespace {

using namespace ChangeStamps;
using Client = RuntimeServerManager;
using DownloadMode = AppState::ContentDownloadMode;
using Stats = AppStatsData;

// The requests for a learner's records.
struct LearnerQueries {
  // A reference, so the owner must outlive this object. The functions below keep both only while
  // they build a table.
  const StoreOwner& owner;

  auto notAllowed(const auto& slot) const {
    return MakeQuery(slot, Client::GetNodesNotAllowed, owner.appId, owner.username,
                     owner.tutorUsername);
  }
  auto activities() const {
    // The request is the same for a tutee; only the slot differs, which keeps her answer apart
    // from that of the signed-in player.
    return MakeQuery(
        owner.isTutee ? Client::getActivitiesTuteeResponse : Client::getActivitiesResponse,
        Client::GetActivities, owner.appId, owner.username, owner.tutorUsername);
  }
  auto progressOnNodes() const {
    return MakeQuery(Client::getProgressNodeResponse, Client::GetProgressNode, owner.appId,
                     owner.username);
  }
  auto progressOnObjects() const {
    return MakeQuery(Client::getProgressObjectResponse, Client::GetProgressObject, owner.appId,
                     owner.username);
  }
  auto prefs() const {
    return MakeQuery(
        owner.isTutee ? Client::getPlayerPrefsTuteeResponse : Client::getPlayerPrefsResponse,
        Client::GetPlayerPrefs, owner.username, owner.tutorUsername);
  }
  auto prefsByNode() const {
    return MakeQuery(owner.isTutee ? Client::getPlayerPrefsTuteeByNodeResponse
                                   : Client::getPlayerPrefsByNodeResponse,
                     Client::GetPlayerPrefsByNode, owner.username, owner.tutorUsername);
  }
  // This request and the next name no learner, unlike those above, so they are static and need no
  // owner.
  static auto teams() { return MakeQuery(Client::getPlayerTeamsResponse, Client::GetPlayerTeams); }
  static auto teamEvents() {
    return MakeQuery(Client::getPlayerTeamsEventsResponse, Client::GetPlayerTeamsEvents);
  }
};

// A copy that a store keeps.
template <class... Records>
SyncedCopy InStore(std::string_view subject, bool (*deserialize)(), auto install,
                   std::shared_ptr<Query<Records>>... queries) {
  // The answers reach `install` in the order of the queries, followed by a final true. With two
  // queries, as for the teams, it is called as install(teams, events, true).
  return {subject, deserialize,
          [install](const auto&... answers) { return install(answers..., true); },
          std::move(queries)...};
}

// A list that the controller holds. Without a file it is empty, and `lacking` runs.
template <class List>
SyncedCopy InListFile(std::string_view subject, auto hold, std::shared_ptr<Query<List>> query,
                      void (*lacking)() = nullptr) {
  // Both are captured by value, since the function is called long after InListFile has returned.
  const auto load = [hold, lacking] {
    // The empty list goes in first, so a read that fails or throws leaves no list of an earlier
    // user behind. The file is read into a second list, which is handed over only when it is
    // complete.
    hold(std::make_shared<List>());
    const auto list = std::make_shared<List>();
    if (!ListFile<List>::Deserialize(*list)) {
      if (lacking) lacking();
      return false;
    }
    hold(list);
    return true;
  };
  // Memory comes before the file. If the write fails, the new list is still in use for this
  // session, but the false result keeps the stamp from being stored.
  const auto install = [hold](const std::shared_ptr<List>& list) {
    hold(list);
    return ListFile<List>::Serialize(*list);
  };
  return {subject, load, install, std::move(query)};
}

// Without her list of the nodes that she may not open, that list is unknown, since it could close
// any of them. Without anyone signed in, no list closes anything.
void LacksThePlayersClosedNodes() {
  // The load has just put an empty list in place, which by itself would close nothing, so this has
  // to run after it.
  if (AppState& app = AppState::Current(); !app.currentUsername.empty()) {
    app.setNodesNotAllowedUnknown();
  }
}

// A record that the controller holds. Without a file there is none.
template <class Record>
SyncedCopy InRecordFile(std::string_view subject, std::string path, auto hold,
                        std::shared_ptr<Query<Record>> query) {
  const auto load = [hold, path] {
    // As with the lists, the old record goes first, so that a failed read ends with none and not
    // with a stale one.
    hold(nullptr);
    const auto record = std::make_shared<Record>();
    // A file that can be read but lacks content counts as missing too, so a later choice can have
    // it fetched again.
    if (!LocalCopy::ReadInto(path, *record) || ResponseCache::LacksContent(*record)) return false;
    hold(record);
    return true;
  };
  const auto install = [hold, path](const std::shared_ptr<Record>& record) {
    hold(record);
    return LocalCopy::Write(path, *record);
  };
  return {subject, load, install, std::move(query)};
}

// Only looks: a member's file is not taken into memory.
template <class Record>
bool IsSoundFile(const std::string& path) {
  // The record is thrown away on return; only whether it could be read matters.
  Record record;
  return LocalCopy::ReadInto(path, record);
}

template <class Record>
SyncedCopy InMemberFile(const StoreOwner& member, std::string_view fileName, auto mirror,
                        std::shared_ptr<Query<Record>> query) {
  // The empty subject keeps Apply from warning about an absent file. The path and the username are
  // bound by value here, and `mirror` later gets the username first and the answer second.
  return {{},
          std::bind_front(IsSoundFile<Record>, member.PathOf(fileName)),
          std::bind_front(mirror, member.username),
          std::move(query)};
}

// The setters are bound to the address of the current AppState, so it must outlive the sync that
// uses this table.
std::vector<StampedCollection> AppCollections() {
  AppState& app = AppState::Current();
  const DownloadMode mode = app.contentDownloadMode;
  // Picks the pack for PreCachedOffline and the server for the other modes. Both functions get the
  // same arguments, the app id first and then whatever the caller adds. The captures are
  // references, which is enough because the helper is used only within this function.
  const auto fromSource = [&](const auto& slot, auto fromServer, auto fromPack, auto... more) {
    return MakeQuery(slot, mode == DownloadMode::PreCachedOffline ? fromPack : fromServer,
                     app.appId, more...);
  };

  // The pages must stay first. The loader takes the front copy of the content to find out whether
  // the app has pages to go on with.
  std::vector<SyncedCopy> content{
      InRecordFile(
          "page data",
          AppState::GetLanguageFilePath(app.appFolder(), app.currentLanguageCode,
                                        AppState::FileNamePages),
          std::bind_front(&AppState::setPageCollection, &app),
          fromSource(Client::pagesResponse, Client::GetPagesFromServer,
                     Client::GetPagesFromInternal, app.currentLanguageCode, app.currentUsername)),
      InListFile("nodes tags", std::bind_front(&AppState::setNodeTagsCollection, &app),
                 fromSource(Client::getNodesTagsResponse, Client::GetNodesTagsFromServer,
                            Client::GetNodesTagsFromInternal))};
  // CachedOnline has no copy of the download points at all.
  if (mode != DownloadMode::CachedOnline) {
    content.push_back(InRecordFile(
        "app download nodes data",
        IOUtils::CombinePaths({app.appFolder(), AppState::FileNameNodesDownloadPoints}),
        std::bind_front(&AppState::setDownloadPointsCollection, &app),
        MakeQuery(Client::getAppDownloadNodesResponse, Client::GetAppDownloadNodes, app.appId)));
    // Outside Default the points are only read from the device. Without queries the copy is never
    // wanted or counted as missing, and it does not keep the content stamp from being stored.
    if (mode != DownloadMode::Default) content.back().queries.clear();
  }

  std::vector<StampedCollection> collections{
      {currentContent, &Stats::lastContent, std::move(content)},
      {currentAppPrefs,
       &Stats::lastAppPrefs,
       {InStore("app prefs data", TavioAppPrefs::Deserialize, TavioAppPrefs::Initialize,
                fromSource(Client::getAppPrefsResponse, Client::GetAppPrefsFromServer,
                           Client::GetAppPrefsFromInternal))}},
      {currentPageNodePrefs,
       &Stats::lastPageNodePrefs,
       {InStore("template prefs data", TavioTemplatePrefs::Deserialize,
                TavioTemplatePrefs::Initialize,
                fromSource(Client::getTemplatePrefsResponse, Client::GetTemplatePrefsFromServer,
                           Client::GetTemplatePrefsFromInternal))}}};
  // The field starts out as true. Left so, WantOnlyMissing would pass over app content that has no
  // stamp yet, although it is missing.
  for (StampedCollection& collection : collections) collection.isPersonal = false;
  return collections;
}

// Each collection here has exactly one copy, and OfPlayer relies on that. The teams and their
// events are two queries of one copy, so a blank answer to either means that neither is installed.
std::vector<StampedCollection> PlayerCollections(const StoreOwner& player) {
  const LearnerQueries ask{player};
  return {
      {currentPermission,
       &Stats::lastPermission,
       {InListFile("permission data",
                   std::bind_front(&AppState::setNodesNotAllowedCollection, &AppState::Current()),
                   ask.notAllowed(Client::nodesNotAllowedResponse), LacksThePlayersClosedNodes)}},
      {currentActivity,
       &Stats::lastActivity,
       {InStore("activity data", ActivityManager::Deserialize,
                ActivityManager::SetActivityCollection, ask.activities())}},
      {currentProgNodeData,
       &Stats::lastProgNodeData,
       {InStore("progress data", ProgressManager::DeserializeProgressNodeCollection,
                ProgressManager::SetProgressNodeCollection, ask.progressOnNodes())}},
      {currentProgPageObj,
       &Stats::lastProgPageObj,
       {InStore("progress data", ProgressManager::DeserializeProgressObjectCollection,
                ProgressManager::SetProgressObjectCollection, ask.progressOnObjects())}},
      {currentPlayerPrefs,
       &Stats::lastPlayerPrefs,
       {InStore("player prefs data", TavioPlayerPrefs::Deserialize, TavioPlayerPrefs::Initialize,
                ask.prefs())}},
      {currentPageNodePlayerPrefs,
       &Stats::lastPageNodePlayerPrefs,
       {InStore("player prefs by node data", TavioPlayerPrefsByNode::Deserialize,
                TavioPlayerPrefsByNode::Initialize, ask.prefsByNode())}},
      {currentTeams,
       &Stats::lastTeams,
       {InStore("player team data", PlayerTeamManager::Deserialize, PlayerTeamManager::Initialize,
                ask.teams(), ask.teamEvents())}}};
}

}  // namespace

CollectionSync OfPlayer() {
  const StoreOwner player = StoreOwner::Player();
  std::vector<StampedCollection> collections = AppCollections();
  for (StampedCollection& own : PlayerCollections(player)) {
    // With nobody signed in there is no one to ask about, so these collections are only read from
    // the device. Clearing the front copy is enough, as each has just one; a second copy would
    // have to be cleared here as well.
    if (player.username.empty()) own.copies.front().queries.clear();
    collections.push_back(std::move(own));
  }
  return {player, std::move(collections)};
}

// A tutee has four collections, without progress or teams. Her stamps have names of their own on
// the device but use the same server fields as the player's, since AskForStamps asks for the stats
// of the owner at hand.
CollectionSync OfTutee() {
  const StoreOwner tutee = StoreOwner::Tutee();
  const LearnerQueries ask{tutee};
  const auto holdNotAllowed = [](std::shared_ptr<NodesNotAllowedTuteeCollection> nodes) {
    AppState::Current().nodesNotAllowedTuteeCollection = std::move(nodes);
  };
  // No `lacking` function is given for the permissions, so without a file the tutee's list is
  // simply empty and is not marked as unknown.
  return {tutee,
          {{currentPermissionTutee,
            &Stats::lastPermission,
            {InListFile("tutee permission data", holdNotAllowed,
                        ask.notAllowed(Client::nodesNotAllowedTuteeResponse))}},
           {currentActivityTutee,
            &Stats::lastActivity,
            {InStore("tutee activity data", ActivityManagerTutee::Deserialize,
                     ActivityManagerTutee::SetActivityCollection, ask.activities())}},
           {currentPlayerPrefsTutee,
            &Stats::lastPlayerPrefs,
            {InStore("tutee player prefs data", TavioPlayerPrefsTutee::Deserialize,
                     TavioPlayerPrefsTutee::Initialize, ask.prefs())}},
           {currentPageNodePlayerPrefsTutee,
            &Stats::lastPageNodePlayerPrefs,
            {InStore("tutee player prefs by node data", TavioPlayerPrefsTuteeByNode::Deserialize,
                     TavioPlayerPrefsTuteeByNode::Initialize, ask.prefsByNode())}}}};
}

CollectionSync OfMember(const std::string& username) {
  const StoreOwner member = StoreOwner::Member(username);
  const LearnerQueries ask{member};
  // The username that InMemberFile binds in front is ignored, because the captured member already
  // yields the path.
  const auto mirrorNotAllowed = [member](const std::string&, const auto& nodes) {
    return LocalCopy::Write(member.PathOf(AppState::FileNameNodesNotAllowed), *nodes);
  };
  // One stamp covers both files, so the copy is sound only if both can be read.
  const auto hasTeams = [member] {
    return IsSoundFile<PlayerTeamData>(member.PathOf(AppState::FileNamePlayerTeams)) &&
           IsSoundFile<PlayerTeamEventsData>(member.PathOf(AppState::FileNamePlayerTeamsEvents));
  };
  // The server answers with the teams of whoever is signed in, which need not be the member's.
  const auto dropTeams = [](const auto&...) { return false; };

  // The load functions here just check the files, so unlike the player's table this one leaves the
  // lists and records in memory alone when it loads. The teams can never be saved this way, so
  // their stamp is not stored either.
  return {
      member,
      {{currentPermission,
        &Stats::lastPermission,
        {InMemberFile(member, AppState::FileNameNodesNotAllowed, mirrorNotAllowed,
                      ask.notAllowed(Client::nodesNotAllowedResponse))}},
       {currentActivity,
        &Stats::lastActivity,
        {InMemberFile(member, AppState::FileNamePlayerActivities,
                      ActivityManager::MirrorActivityCollection, ask.activities())}},
       {currentProgNodeData,
        &Stats::lastProgNodeData,
        {InMemberFile(member, AppState::FileNamePlayerProgressOnNodes,
                      ProgressManager::MirrorProgressNodeCollection, ask.progressOnNodes())}},
       {currentProgPageObj,
        &Stats::lastProgPageObj,
        {InMemberFile(member, AppState::FileNamePlayerProgressOnObjects,
                      ProgressManager::MirrorProgressObjectCollection, ask.progressOnObjects())}},
       {currentPlayerPrefs,
        &Stats::lastPlayerPrefs,
        {InMemberFile(member, AppState::FileNamePlayerPreferences, TavioPlayerPrefs::Mirror,
                      ask.prefs())}},
       {currentPageNodePlayerPrefs,
        &Stats::lastPageNodePlayerPrefs,
        {InMemberFile(member, AppState::FileNamePlayerPreferencesByNode,
                      TavioPlayerPrefsByNode::Mirror, ask.prefsByNode())}},
       {currentTeams,
        &Stats::lastTeams,
        {SyncedCopy({}, hasTeams, dropTeams, ask.teams(), ask.teamEvents())}}}};
}

}  // namespace VostDigital::TavioStudio::CollectionTables
