/*
 * Reads the visits, completions, preferences, attempts and messages that a player left in its data
 * folder, and tells which of them a development server does not hold. Read walks down to each
 * learner's folder and gathers the records there into sets and a map. MissingOn builds the same
 * shape from the server's documents and compares the two, so a record's key has to be formed alike
 * on both sides, and the same small helpers serve both. The comparison leaves the snapshot as it
 * was, so a caller can repeat it while a player is still posting.
 */
#include "program/saved_work.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VostDigital {
namespace {

namespace fs = std::filesystem;
using Document = nlohmann::json;

// Null for a file that is missing or not JSON.
Document ReadOrNull(const fs::path& file) {
  std::ifstream stream(file);
  // With exceptions off, text that does not parse gives a discarded value. Like null it is not an
  // object, so Items makes an empty array of either.
  return stream ? Document::parse(stream, nullptr, false) : Document();
}

// A copy, so that it can be walked from a record that is a temporary.
Document Items(const Document& record, const char* key = "collection") {
  // The const operator[] must not be given a key that is absent, so contains() has to come first.
  return record.is_object() && record.contains(key) && record[key].is_array() ? record[key]
                                                                              : Document::array();
}

std::uint64_t IdAt(const Document& record, const char* pointer) {
  // value() throws on anything but an object, hence the check. A path that does not resolve, such
  // as "/pageNode/id" without a pageNode, gives 0.
  return record.is_object() ? record.value(Document::json_pointer(pointer), 0ULL) : 0;
}

// The node is part of the text, so that the same key on two nodes stays two entries: key "a" with
// value "b" gives "a=b", and with pageNodeId 7 it gives "7:a=b".
std::string Preference(const Document& item) {
  const std::string pair = item.value("key", "") + "=" + item.value("value", "");
  return item.contains("pageNodeId") ? fmt::format("{}:{}", IdAt(item, "/pageNodeId"), pair) : pair;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char above 127 can
  // be, so each byte goes through unsigned char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The status of a finished attempt.
bool Finished(const Document& attempt) { return attempt.value("status", 0) == 3; }

// A record without the flag counts as sent.
bool Unsent(const Document& record) { return record.value("dirty", false); }

// Adds to what `learner` already holds, and a file that is missing adds nothing. `user` must be in
// lower case, as it is compared with the senders of messages as it stands.
void ReadLearner(const fs::path& folder, const std::string& user, SavedWork::Learner& learner) {
  for (const Document& item : Items(ReadOrNull(folder / "playerProgressOnNodes.json"))) {
    learner.visits.insert(IdAt(item, "/pageNodeId"));
    learner.unsent += Unsent(item);
  }
  for (const Document& item : Items(ReadOrNull(folder / "playerProgressOnObjects.json"))) {
    learner.completions.insert(IdAt(item, "/pageObjectId"));
    learner.unsent += Unsent(item);
  }
  for (const char* file : {"playerPreferences.json", "playerPreferencesByNode.json"}) {
    for (const Document& item : Items(ReadOrNull(folder / file))) {
      learner.preferences.insert(Preference(item));
      learner.unsent += Unsent(item);
    }
  }
  for (const Document& attempt : Items(ReadOrNull(folder / "playerActivities.json"))) {
    learner.unsent += Unsent(attempt);
    // Records with the same node and attempt number share one entry: the last one decides
    // `finished`, while their answers add up.
    SavedWork::Attempt& saved =
        learner.attempts[{IdAt(attempt, "/pageNode/id"), attempt.value("attempt", 0)}];
    saved.finished = Finished(attempt);
    for (const Document& answer : Items(attempt, "activityItemAnswers"))
      saved.answeredPages.insert(IdAt(answer, "/pageData/id"));
  }
  for (const Document& thread : Items(ReadOrNull(folder / "playerMessenger.json"), "threads")) {
    for (const Document& message : Items(thread, "messages")) {
      // The folder holds the others' messages of its threads too.
      if (message.value(Document::json_pointer("/sender/appPlayer"), "") != user) continue;
      // Messages are told apart by their text alone, so a test that counts on each one must word
      // them differently.
      learner.messages.insert(message.value("body", ""));
      learner.unsent += Unsent(message);
    }
  }
}

// The learners' folders below an app's `players` folder, L/USER/, if it has one.
void ReadPlayers(const fs::path& players, SavedWork& work) {
  // directory_iterator throws on a folder that does not exist, so an app without players has to be
  // left out here.
  if (!fs::is_directory(players)) return;
  for (const auto& initials : fs::directory_iterator(players)) {
    for (const auto& folder : fs::directory_iterator(initials)) {
      const std::string user = Lower(folder.path().filename());
      // The folder players/AN/ANA gives the user "ana". A user found under several apps gets one
      // entry, to which each folder adds.
      ReadLearner(folder.path(), user, work.learners[user]);
    }
  }
}

// The messages that the server holds, by sender.
std::map<std::string, std::set<std::string>> SentMessages(const Dev::DevServer& server) {
  std::map<std::string, std::set<std::string>> sent;
  for (const Document& thread :
       Items(Document::parse(server.Get("messenger.json"), nullptr, false), "threads")) {
    for (const Document& message : Items(thread, "messages"))
      sent[message.value(Document::json_pointer("/sender/appPlayer"), "")].insert(
          message.value("body", ""));
  }
  return sent;
}

// What the server holds of a learner's, and the user that it holds each attempt under.
struct Posted {
  SavedWork::Learner work;
  // A saved attempt belongs to the learner whose folder it is in, but one on the server names its
  // user itself, and Attempt has no field for that.
  std::map<std::pair<std::uint64_t, int>, std::string> owners;
};

// Leaves `messages` empty, since the server keeps them in one document for everyone, which
// SentMessages reads.
Posted PostedOf(const Dev::DevServer& server, const std::string& user) {
  const auto document = [&server, &user](const char* name) {
    return Document::parse(server.Get("players/" + user + "/" + name), nullptr, false);
  };
  Posted there;
  for (const Document& item : Items(document("progressOnNodes.json")))
    there.work.visits.insert(IdAt(item, "/pageNodeId"));
  for (const Document& item : Items(document("progressOnObjects.json")))
    there.work.completions.insert(IdAt(item, "/pageObjectId"));
  for (const char* name : {"preferences.json", "preferencesByNode.json"}) {
    for (const Document& item : Items(document(name)))
      there.work.preferences.insert(Preference(item));
  }
  for (const Document& attempt : Items(document("activities.json"))) {
    const std::pair key{IdAt(attempt, "/pageNode/id"), attempt.value("attempt", 0)};
    SavedWork::Attempt& posted = there.work.attempts[key];
    posted.finished = Finished(attempt);
    // Filled under the same key as `attempts`, which lets LackingAttempts use at() once it has
    // found the attempt.
    there.owners[key] = attempt.value("username", "");
    for (const Document& answer : Items(attempt, "activityItemAnswers"))
      posted.answeredPages.insert(IdAt(answer, "/pageData/id"));
  }
  return there;
}

// What of the attempts of `user` that were `saved` the server lacks, or holds under another user.
void LackingAttempts(const std::string& user, const SavedWork::Learner& saved, const Posted& there,
                     std::vector<std::string>& wrong) {
  // Goes through the saved attempts only, so more on the server is no error. If one is saved as
  // finished with answers to 11 and 12, and the server has it unfinished with 11, two lines come
  // of it: the finish and the answer to 12.
  for (const auto& [key, attempt] : saved.attempts) {
    const std::string what = fmt::format("Attempt {} at {} of {}", key.second, key.first, user);
    const auto posted = there.work.attempts.find(key);
    if (posted == there.work.attempts.end()) {
      wrong.push_back(what + " is not on the server.");
      continue;
    }
    const std::string& owner = there.owners.at(key);
    if (owner != user) wrong.push_back(fmt::format("{} is on the server as {}'s.", what, owner));
    if (attempt.finished && !posted->second.finished)
      wrong.push_back(what + " is finished only here.");
    for (const std::uint64_t page : attempt.answeredPages) {
      if (!posted->second.answeredPages.contains(page))
        wrong.push_back(fmt::format("{} lacks its answer to {} on the server.", what, page));
    }
  }
}

}  // namespace

// Throws if the data folder has no `apps` folder, so a player must have got as far as making it.
SavedWork SavedWork::Read(const fs::path& dataFolder) {
  SavedWork work;
  // apps/L/APP/players/L/USER/
  for (const auto& app : fs::directory_iterator(dataFolder / "apps")) {
    for (const auto& appFolder : fs::directory_iterator(app)) {
      ReadPlayers(appFolder.path() / "players", work);
    }
  }
  return work;
}

// Counts entries after equal records have merged, whereas unsent() counts every record flagged as
// unsent.
std::size_t SavedWork::size() const {
  std::size_t count = 0;
  for (const Learner& learner : learners | std::views::values) {
    count += learner.visits.size() + learner.completions.size() + learner.preferences.size() +
             learner.attempts.size() + learner.messages.size();
  }
  return count;
}

std::size_t SavedWork::unsent() const {
  std::size_t count = 0;
  for (const Learner& learner : learners | std::views::values) count += learner.unsent;
  return count;
}

std::vector<std::string> SavedWork::MissingOn(const Dev::DevServer& server) const {
  // Not const, because sent[user] below adds an empty set for a learner who has no message on the
  // server.
  std::map<std::string, std::set<std::string>> sent = SentMessages(server);
  std::vector<std::string> wrong;
  for (const auto& [user, saved] : learners) {
    const Posted there = PostedOf(server, user);
    // Serves the sets of numbers and of strings alike. A visit to 777 that is lacking reads "The
    // visit of 777 of ana is not on the server."
    const auto lacking = [&](const auto& mine, const auto& theirs, const char* what) {
      for (const auto& item : mine) {
        if (!theirs.contains(item))
          wrong.push_back(fmt::format("{} {} of {} is not on the server.", what, item, user));
      }
    };
    lacking(saved.visits, there.work.visits, "The visit of");
    lacking(saved.completions, there.work.completions, "The completion of");
    lacking(saved.preferences, there.work.preferences, "The preference");
    lacking(saved.messages, sent[user], "The message");
    LackingAttempts(user, saved, there, wrong);
  }
  return wrong;
}

}  // namespace VostDigital
