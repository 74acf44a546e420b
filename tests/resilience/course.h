#pragma once

#include <cstddef>
#include <cstdint>

#include "devserver/dev_server.h"

namespace VostDigital::TavioStudio {

// The small course that the harnesses walk: a home page, two pages and a quiz of two items, each
// page with one file, and a single download point for all of it. A page's id is its node's plus
// 1000.
struct Course {
  static constexpr std::uint64_t kHome = 4100, kSea = 4101, kSky = 4102, kQuiz = 4110,
                                 kQuizItem = 4111, kEssayItem = 4112;
  static constexpr std::size_t kFileSize = 1000;

  // Puts it on the server in `language`, with its files, each of kFileSize 'x'.
  static void Publish(Dev::DevServer& server, const char* language);
};

}  // namespace VostDigital::TavioStudio
