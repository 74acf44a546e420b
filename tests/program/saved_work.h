#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_server.h"

namespace VostDigital {

// What the learners' folders below a data folder hold, read from the files as a killed player
// left them: the work that the server must have once the player has run again.
struct SavedWork {
  struct Attempt {
    bool finished = false;
    std::set<std::uint64_t> answeredPages;
  };
  struct Learner {
    std::set<std::uint64_t> visits, completions;
    // "key=value", and "NODE:key=value" for a node's.
    std::set<std::string> preferences;
    // By node and attempt number.
    std::map<std::pair<std::uint64_t, int>, Attempt> attempts;
    std::set<std::string> messages;
    // How many of the records above were still to be posted.
    std::size_t unsent = 0;
  };

  // By user name, in lower case as the server has it.
  std::map<std::string, Learner> learners;

  static SavedWork Read(const std::filesystem::path& dataFolder);
  // What of it the server lacks, or holds under another user, in words.
  std::vector<std::string> MissingOn(const Dev::DevServer& server) const;
  std::size_t size() const;
  std::size_t unsent() const;
};

}  // namespace VostDigital
