#include "program/saved_work.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VostDigital {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Null for a file that is missing or not JSON.
Json ReadJson(const fs::path& file) {
  std::ifstream stream(file);
  return stream ? Json::parse(stream, nullptr, false) : Json();
}

// A copy, so that it can be walked from a record that is a temporary.
Json Items(const Json& record, const char* key = "collection") {
  return record.is_object() && record.contains(key) && record[key].is_array() ? record[key]
                                                                              : Json::array();
}

std::uint64_t IdAt(const Json& record, const char* pointer) {
  return record.is_object() ? record.value(Json::json_pointer(pointer), 0ULL) : 0;
}

std::string Preference(const Json& item) {
  const std::string pair = item.value("key", "") + "=" + item.value("value", "");
  return item.contains("pageNodeId") ? fmt::format("{}:{}", IdAt(item, "/pageNodeId"), pair) : pair;
}

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool Finished(const Json& attempt) { return attempt.value("status", 0) == 3; }

void ReadLearner(const fs::path& folder, const std::string& user, SavedWork::Learner& learner) {
  for (const Json& item : Items(ReadJson(folder / "playerProgressOnNodes.json")))
    learner.visits.insert(IdAt(item, "/pageNodeId"));
  for (const Json& item : Items(ReadJson(folder / "playerProgressOnObjects.json")))
    learner.completions.insert(IdAt(item, "/pageObjectId"));
  for (const char* file : {"playerPreferences.json", "playerPreferencesByNode.json"}) {
    for (const Json& item : Items(ReadJson(folder / file)))
      learner.preferences.insert(Preference(item));
  }
  for (const Json& attempt : Items(ReadJson(folder / "playerActivities.json"))) {
    SavedWork::Attempt& saved =
        learner.attempts[{IdAt(attempt, "/pageNode/id"), attempt.value("attempt", 0)}];
    saved.finished = Finished(attempt);
    for (const Json& answer : Items(attempt, "activityItemAnswers"))
      saved.answeredPages.insert(IdAt(answer, "/pageData/id"));
  }
  for (const Json& thread : Items(ReadJson(folder / "playerMessenger.json"), "threads")) {
    for (const Json& message : Items(thread, "messages")) {
      // The folder holds the others' messages of its threads too.
      if (message.value(Json::json_pointer("/sender/appPlayer"), "") != user) continue;
      learner.messages.insert(message.value("body", ""));
    }
  }
}

}  // namespace

SavedWork SavedWork::Read(const fs::path& dataFolder) {
  SavedWork work;
  // apps/L/APP/players/L/USER/
  for (const auto& app : fs::directory_iterator(dataFolder / "apps")) {
    for (const auto& appFolder : fs::directory_iterator(app)) {
      const fs::path players = appFolder.path() / "players";
      if (!fs::is_directory(players)) continue;
      for (const auto& initials : fs::directory_iterator(players)) {
        for (const auto& folder : fs::directory_iterator(initials)) {
          const std::string user = Lower(folder.path().filename());
          ReadLearner(folder.path(), user, work.learners[user]);
        }
      }
    }
  }
  return work;
}

std::size_t SavedWork::size() const {
  std::size_t count = 0;
  for (const Learner& learner : learners | std::views::values) {
    count += learner.visits.size() + learner.completions.size() + learner.preferences.size() +
             learner.attempts.size() + learner.messages.size();
  }
  return count;
}

std::vector<std::string> SavedWork::MissingOn(const Dev::DevServer& server) const {
  std::vector<std::string> wrong;
  std::set<std::string> sent;
  for (const Json& thread :
       Items(Json::parse(server.Get("messenger.json"), nullptr, false), "threads")) {
    for (const Json& message : Items(thread, "messages"))
      sent.insert(message.value(Json::json_pointer("/sender/appPlayer"), "") + ": " +
                  message.value("body", ""));
  }
  for (const auto& [user, saved] : learners) {
    const auto document = [&server, &user](const char* name) {
      return Json::parse(server.Get("players/" + user + "/" + name), nullptr, false);
    };
    Learner there;
    for (const Json& item : Items(document("progressOnNodes.json")))
      there.visits.insert(IdAt(item, "/pageNodeId"));
    for (const Json& item : Items(document("progressOnObjects.json")))
      there.completions.insert(IdAt(item, "/pageObjectId"));
    for (const char* name : {"preferences.json", "preferencesByNode.json"}) {
      for (const Json& item : Items(document(name))) there.preferences.insert(Preference(item));
    }
    std::map<std::pair<std::uint64_t, int>, std::string> owners;
    for (const Json& attempt : Items(document("activities.json"))) {
      const std::pair key{IdAt(attempt, "/pageNode/id"), attempt.value("attempt", 0)};
      Attempt& posted = there.attempts[key];
      posted.finished = Finished(attempt);
      owners[key] = attempt.value("username", "");
      for (const Json& answer : Items(attempt, "activityItemAnswers"))
        posted.answeredPages.insert(IdAt(answer, "/pageData/id"));
    }

    const auto lacks = [&](const auto& set, const auto& item, const char* what) {
      if (!set.contains(item))
        wrong.push_back(fmt::format("{} of {} is not on the server.", what, user));
    };
    for (const std::uint64_t node : saved.visits)
      lacks(there.visits, node, fmt::format("The visit of {}", node).c_str());
    for (const std::uint64_t object : saved.completions)
      lacks(there.completions, object, fmt::format("The completion of {}", object).c_str());
    for (const std::string& preference : saved.preferences)
      lacks(there.preferences, preference, ("The preference " + preference).c_str());
    for (const std::string& message : saved.messages)
      lacks(sent, user + ": " + message, ("The message \"" + message + "\"").c_str());
    for (const auto& [key, attempt] : saved.attempts) {
      const std::string what = fmt::format("Attempt {} at {}", key.second, key.first);
      const auto posted = there.attempts.find(key);
      if (posted == there.attempts.end()) {
        wrong.push_back(fmt::format("{} of {} is not on the server.", what, user));
        continue;
      }
      if (owners[key] != user)
        wrong.push_back(fmt::format("{} of {} is on the server as {}'s.", what, user, owners[key]));
      if (attempt.finished && !posted->second.finished)
        wrong.push_back(fmt::format("{} of {} is finished only here.", what, user));
      for (const std::uint64_t page : attempt.answeredPages) {
        if (!posted->second.answeredPages.contains(page))
          wrong.push_back(
              fmt::format("{} of {} lacks its answer to {} on the server.", what, user, page));
      }
    }
  }
  return wrong;
}

}  // namespace VostDigital
