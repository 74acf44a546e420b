#include <algorithm>

#include "devserver/internal/accounts.h"
#include "devserver/internal/routes.h"
#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

constexpr const char* kMessenger = "messenger.json";
constexpr unsigned kSent = 1;

Json Threads(const Call& call) {
  Json threads = call.documents.Read(kMessenger).value("threads", Json::array());
  for (Json& thread : threads) thread.emplace("messages", Json::array());
  return threads;
}

void SaveThreads(Call& call, const Json& threads) {
  call.documents.Write(kMessenger, {{"threads", threads}});
}

Json* WithGuid(Json& items, const Json& guid) {
  for (Json& item : items) {
    if (item.at("guid") == guid) return &item;
  }
  return nullptr;
}

unsigned LargestId(const Json& items) {
  unsigned largest = 0;
  for (const Json& item : items) largest = std::max(largest, item.value("id", 0U));
  return largest;
}

bool TakesPart(const Json& thread, const std::string& username) {
  Json names = thread.value(Json::json_pointer("/participants/appPlayers"), Json::array());
  names.push_back(thread.value(Json::json_pointer("/creator/appPlayer"), ""));
  return std::ranges::any_of(
      names, [&](const Json& name) { return Lower(name.get<std::string>()) == Lower(username); });
}

// A device sends only the sender's user name; the others are shown the display name.
void NameTheSender(const Accounts& accounts, Json& message) {
  Json& sender = message["sender"];
  if (!Text(sender, "appPlayerName").empty()) return;
  if (const auto player = accounts.Find("username", Text(sender, "appPlayer"))) {
    sender["appPlayerName"] = Text(*player, "playername");
  }
}

Reply FetchThreads(Call& call) {
  const Json after = Json::parse(call["after"]);
  Json own = Json::array();
  for (Json& thread : Threads(call)) {
    if (!TakesPart(thread, call["user"])) continue;
    std::erase_if(thread["messages"].get_ref<Json::array_t&>(),
                  [&](const Json& message) { return message.at("id") <= after; });
    own.push_back(thread);
  }
  return Ok({{"threads", own}});
}

Reply CreateThread(Call& call) {
  Json threads = Threads(call), thread = call.body();
  if (const Json* known = WithGuid(threads, thread.at("guid"))) return Ok(*known);
  thread["id"] = LargestId(threads) + 1;
  thread["dateCreated"] = call.documents.Now();
  thread["lastUpdated"] = call.documents.Now();
  thread["messages"] = Json::array();
  threads.push_back(thread);
  SaveThreads(call, threads);
  return Ok(thread);
}

Reply AddParticipants(Call& call) {
  Json threads = Threads(call);
  const Json body = call.body();
  Json* thread = WithGuid(threads, body.at("guid"));
  if (!thread) return NotFound();
  for (const Json& name : body.at("appPlayers")) {
    if (!TakesPart(*thread, name)) (*thread)["participants"]["appPlayers"].push_back(name);
  }
  SaveThreads(call, threads);
  return Ok(body);
}

Reply AddMessages(Call& call) {
  Json threads = Threads(call), body = call.body();
  Json* thread = WithGuid(threads, body.at("thread").at("guid"));
  if (!thread) return NotFound();
  const Accounts accounts(call.documents);
  unsigned id = 0;
  for (const Json& other : threads) id = std::max(id, LargestId(other.at("messages")));
  for (Json& message : body.at("messages")) {
    if (const Json* known = WithGuid(thread->at("messages"), message.at("guid"))) {
      message = *known;
      continue;
    }
    message.update(
        {{"id", ++id}, {"dateCreated", call.documents.Now()}, {"status", kSent}, {"dirty", false}});
    NameTheSender(accounts, message);
    thread->at("messages").push_back(message);
    (*thread)["lastUpdated"] = call.documents.Now();
  }
  SaveThreads(call, threads);
  return Ok(body);
}

Reply RaiseStatuses(Call& call) {
  Json threads = Threads(call), body = call.body();
  for (Json& change : body.at("messages")) {
    for (Json& thread : threads) {
      for (Json& message : thread["messages"]) {
        if (message.at("id") != change.at("id")) continue;
        const unsigned status = std::max(message.value("status", 0U), change.value("status", 0U));
        message["status"] = status;
        change["status"] = status;
      }
    }
  }
  SaveThreads(call, threads);
  return Ok(body);
}

}  // namespace

Routes MessengerRoutes() {
  using enum Access;
  return {
      {"GET /tavio/messenger/getmessages/{app}/{user}/{after}", SignedIn, FetchThreads},
      {"POST /tavio/messenger/createthread", SignedIn, CreateThread},
      {"POST /tavio/messenger/addthreadparticipants", SignedIn, AddParticipants},
      {"POST /tavio/messenger/newmessages", SignedIn, AddMessages},
      {"POST /tavio/messenger/updatestatus", SignedIn, RaiseStatuses},
  };
}

}  // namespace VostDigital::Dev
