#include <algorithm>

#include "devserver/internal/routes.h"

namespace VostDigital::Dev {
namespace {

// A kind of record that players post and fetch.
struct Ledger {
  const char* document;
  const char* stampKey;
  // JSON pointers. A posted item replaces the one that agrees with it in all of these, so that a
  // post which is repeated after a lost answer doubles nothing.
  std::vector<const char*> identity;
  // Fills in what the server sets.
  void (*accept)(Json& item, const std::string& now);
};

void AcceptPreference(Json& item, const std::string&) {
  item["version"] = item.value("version", 0U) + 1;
}

void AcceptVisit(Json& item, const std::string& now) {
  item["dateCreated"] = now;
  item["lastUpdated"] = now;
}

void AcceptAttempt(Json& item, const std::string&) {
  std::uint64_t id = 0;
  for (Json& answer : item.at("activityItemAnswers")) answer["id"] = ++id;
}

Json NoItems() { return {{"collection", Json::array()}}; }

// The address names the user, or else the item does, or else the token.
std::string OwnerOf(const Call& call, const Json& item = Json::object()) {
  if (call.arguments.contains("user")) return call["user"];
  return item.value("username", Text(call.player, "username"));
}

void Keep(Documents& documents, const std::string& document, const Json& item,
          const std::vector<const char*>& identity) {
  Json held = documents.Read(document, NoItems());
  Json& items = held["collection"];
  const auto same = std::find_if(items.begin(), items.end(), [&](const Json& other) {
    return std::ranges::all_of(identity, [&](const char* field) {
      const Json::json_pointer pointer(field);
      return other.value(pointer, Json()) == item.at(pointer);
    });
  });
  if (same != items.end()) items.erase(same);
  items.push_back(item);
  documents.Write(document, held);
}

auto Fetching(const Ledger& ledger) {
  return [ledger](Call& call) {
    const std::string document = PlayerDocument(OwnerOf(call), ledger.document);
    return Ok({{ledger.stampKey, call.documents.Stamp({document})},
               {"collection", call.documents.Read(document, NoItems()).at("collection")}});
  };
}

auto Posting(const Ledger& ledger) {
  return [ledger](Call& call) {
    Json items = call.body().at("collection");
    std::string document = PlayerDocument(OwnerOf(call), ledger.document);
    for (Json& item : items) {
      item["dirty"] = false;
      ledger.accept(item, call.documents.Now());
      document = PlayerDocument(OwnerOf(call, item), ledger.document);
      Keep(call.documents, document, item, ledger.identity);
    }
    return Ok({{ledger.stampKey, call.documents.Stamp({document})}, {"collection", items}});
  };
}

auto OwnDocument(const char* name, const Json& empty) {
  return [=](Call& call) {
    return Ok(call.documents.Read(PlayerDocument(OwnerOf(call), name), empty));
  };
}

constexpr const char* kNotificationStatus = "notificationStatus.json";

Reply Notifications(Call& call) {
  const Json all = call.documents.Read(call["language"] + "/notifications.json",
                                       {{"content", Json::array()}, {"deleted", Json::array()}});
  const Json statuses =
      call.documents.Read(PlayerDocument(call["user"], kNotificationStatus), NoItems());
  Json fresh = Json::array();
  for (Json notification : all.at("content")) {
    const Json id = notification.at("id");
    const auto isAbout = [&](const Json& entry) { return entry.at("id") == id; };
    if (id <= Json::parse(call["after"]) || std::ranges::any_of(all.at("deleted"), isAbout)) {
      continue;
    }
    for (const Json& entry : statuses.at("collection")) {
      if (isAbout(entry)) notification["status"] = entry.at("status");
    }
    fresh.push_back(notification);
  }
  return Ok({{"content", fresh}, {"deleted", all.at("deleted")}});
}

Reply KeepNotificationStatus(Call& call) {
  const Json body = call.body();
  for (const Json& entry : body.at("collection")) {
    Keep(call.documents, PlayerDocument(call["user"], kNotificationStatus), entry, {"/id"});
  }
  return Ok(body);
}

Reply KeepException(Call& call) {
  call.documents.Append(PlayerDocument(call["user"], "exceptions.json"), call.body().at("message"));
  return Ok();
}

}  // namespace

Routes LearnerRoutes() {
  using enum Access;
  const Ledger activities{
      "activities.json", "lastActivity", {"/pageNode/id", "/attempt"}, AcceptAttempt};
  const Ledger nodes{
      "progressOnNodes.json", "lastProgNodeData", {"/pageNodeId", "/localDate"}, AcceptVisit};
  const Ledger objects{
      "progressOnObjects.json", "lastProgPageObj", {"/pageObjectId", "/localDate"}, AcceptVisit};
  const Ledger prefs{"preferences.json", "lastPlayerPrefs", {"/key"}, AcceptPreference};
  const Ledger prefsByNode{"preferencesByNode.json",
                           "lastPageNodePlayerPrefs",
                           {"/pageNodeId", "/key"},
                           AcceptPreference};
  const Json noEvents = {{"events", Json::array()}, {"eventLogs", Json::array()}};
  return {
      {"GET /tavio/player/activity/answers/{app}/{user}", SignedIn, Fetching(activities)},
      {"POST /tavio/player/activity/answer", SignedIn, Posting(activities)},
      {"GET /tavio/player/progress/pagenode/{app}/{user}", SignedIn, Fetching(nodes)},
      {"POST /tavio/player/progress/pagenode", SignedIn, Posting(nodes)},
      {"GET /tavio/player/progress/pageobject/{app}/{user}", SignedIn, Fetching(objects)},
      {"POST /tavio/player/progress/pageobject", SignedIn, Posting(objects)},
      {"GET /tavio/player/v2/prefs/{user}", SignedIn, Fetching(prefs)},
      {"POST /tavio/player/v2/prefs/{user}", SignedIn, Posting(prefs)},
      {"GET /tavio/player/v2/prefsbypagenode/{user}", SignedIn, Fetching(prefsByNode)},
      {"POST /tavio/player/v2/prefsbypagenode/{user}", SignedIn, Posting(prefsByNode)},
      {"GET /tavio/player/v2/nodes-not-allowed/{app}/{user}", SignedIn,
       OwnDocument("nodesNotAllowed.json", NoItems())},
      {"GET /tavio/player/v2/teams", SignedIn, OwnDocument("teams.json", NoItems())},
      {"GET /tavio/player/v2/events", SignedIn, OwnDocument("teamsEvents.json", noEvents)},
      {"GET /tavio/player/notification/{app}/{language}/{user}/{after}", SignedIn, Notifications},
      {"POST /tavio/player/notification/status/{app}/{user}", SignedIn, KeepNotificationStatus},
      {"POST /tavio/player/exception/{app}/{user}", SignedIn, KeepException},
  };
}

}  // namespace VostDigital::Dev
