/*
 * Builds the course as a page collection and puts three kinds of things on the server: a file for
 * each page, the list of pages, and the download point that names their nodes. The files go up
 * while the pages are added, and the two JSON records follow once the collection is full.
 */
#include "resilience/course.h"

#include <fmt/format.h>

#include "engine/json/json.h"
#include "foundation/model/downloads.h"
#include "foundation/model/page_data.h"

namespace VostDigital::TavioStudio {

void Course::Publish(Dev::DevServer& server, const char* language) {
  PageCollection pages{.rootPageNodeId = kHome};
  const auto add = [&](std::uint64_t node, std::uint64_t parent, PageKind kind, const char* hash) {
    auto& page = *pages.collection.emplace_back(std::make_shared<PageData>());
    page.id = node + 1000;
    page.templateData.id = 1;
    page.setKind(kind);
    page.pageNode->id = node;
    page.pageNode->parentId = parent;
    // The last digit sets the index: 4101 gives 1, 4102 gives 2 and 4110 gives 0, so the three
    // children of the home page differ.
    page.pageNode->idx = static_cast<std::int32_t>(node % 10);
    page.pageNode->name = hash;
    page.pageObjects.push_back(
        {.pageContents = {
             {.templateContent = {.isBinary = true}, .value = hash, .size = kFileSize}}});
    server.Put(std::string("files/") + hash, std::string(kFileSize, 'x'));
  };
  add(kHome, 0, PageKind::Page, "HOME");
  add(kSea, kHome, PageKind::Page, "SEA");
  add(kSky, kHome, PageKind::Page, "SKY");
  add(kQuiz, kHome, PageKind::Activity, "QUIZ");
  add(kQuizItem, kQuiz, PageKind::Quiz, "QUESTION");
  add(kEssayItem, kQuiz, PageKind::Essay, "ESSAY");
  server.Put(fmt::format("{}/pages.json", language), Json::Write(pages));

  DownloadPointsCollection points;
  points.collection.push_back(
      {kHome, fmt::format("{},{},{},{},{},{}", kHome, kSea, kSky, kQuiz, kQuizItem, kEssayItem)});
  server.Put("nodesDownloadPoints.json", Json::Write(points));
}

}  // namespace VostDigital::TavioStudio
