/*
 * Answers requests for the app's settings, texts, pages, nodes and preferences from the stored
 * documents. Some handlers send a document's text untouched, while those that look inside pages go
 * through PagesIn. Stamps reports when the documents behind such answers last changed.
 * PutTemplatePref is the one handler that writes, and its write also moves the lastPageNodePrefs
 * stamp.
 */
#include "devserver/internal/routes.h"
#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

constexpr const char* kTemplatePrefs = "templatePreferences.json";

// Serves a document as it is written, or `empty` when there is none.
auto Verbatim(const char* name, const char* empty = R"({"collection":[]})") {
  // Copies the two pointers, which must outlive the routes, as literals do. The document is looked
  // up at each request, so a later Put shows at once.
  return [=](Call& call) {
    const std::string* content = call.documents.Find(name);
    return Reply{200, content ? *content : empty};
  };
}

Reply App(Call& call) {
  Json app = call.documents.Read("appData.json");
  // A bare path such as "/dev/sign-in" is completed with the host and port that the client itself
  // used, which it is known to reach. A full address is left alone.
  if (const std::string page = Text(app, "externalLoginUrl"); page.starts_with('/')) {
    app["externalLoginUrl"] = "http://" + call.request.Header("Host") + page;
  }
  // A value written in appData.json wins. Otherwise it is the latest change among the text tables
  // of all languages.
  if (!app.contains("lastVersionI18N")) {
    auto tables = call.documents.Names();
    std::erase_if(tables, [](const std::string& name) { return !name.ends_with("/i18n.json"); });
    app["lastVersionI18N"] = call.documents.Stamp(tables);
  }
  return Ok(app);
}

Reply Texts(Call& call) {
  const std::string* texts = call.documents.Find(call["language"] + "/i18n.json");
  return texts ? Reply{200, *texts} : NotFound();
}

// Compressed without being asked and without saying so, as the platform does.
Reply Pages(Call& call) {
  const std::string* pages = call.documents.Find(call["language"] + "/pages.json");
  return pages ? Reply{200, Gzip(*pages)} : NotFound();
}

// A missing document reads as an empty collection, so callers need no check of their own.
Json PagesIn(const Call& call, const std::string& document) {
  return call.documents.Read(document).value("collection", Json::array());
}

Reply PageById(Call& call) {
  // Searches every language in the order of the names. If de and en both have the id, the page
  // from de/pages.json is the answer.
  for (const std::string& name : call.documents.Names()) {
    if (!name.ends_with("/pages.json")) continue;
    for (const Json& page : PagesIn(call, name)) {
      // Compares the id's JSON text with the piece of the path: the number 12 matches "12", but an
      // id stored as text would keep its quotes and never match.
      if (Dump(page.at("id")) == call["id"]) return Ok(page);
    }
  }
  return NotFound();
}

Reply PageByNode(Call& call) {
  for (const Json& page : PagesIn(call, call["language"] + "/pages.json")) {
    if (Dump(page.at("pageNode").at("id")) == call["id"]) return Ok(page);
  }
  return NotFound();
}

Reply Nodes(Call& call) {
  const std::string pages = call["language"] + "/pages.json";
  // An unknown language gets root 0 and an empty list here, not the NotFound that Pages gives.
  const Json root = call.documents.Read(pages).value("rootPageNodeId", Json(0));
  Json nodes = Json::array();
  for (const Json& page : PagesIn(call, pages)) {
    nodes.push_back(page.at("pageNode"));
  }
  return Ok({{"rootPageNodeId", root}, {"collection", nodes}});
}

// Changes the value of an existing pair of node and template key, and never adds one. Ids are
// compared as JSON values, so 5 and "5" differ.
Reply PutTemplatePref(Call& call) {
  const Json body = call.body();
  Json prefs = call.documents.Read(kTemplatePrefs);
  for (Json& node : prefs["collection"]) {
    if (node.at("pageNode").at("id") != body.at("pageNodeId")) continue;
    for (Json& pref : node["pageNodePrefs"]) {
      if (pref.at("templateKey") != body.at("templateKey")) continue;
      pref["pageNodeValue"] = body.at("pageNodeValue");
      // The loops change a parsed copy, so without this write the new value would be lost.
      call.documents.Write(kTemplatePrefs, prefs);
      return Ok();
    }
  }
  return NotFound();
}

Reply Stamps(Call& call) {
  // An app without sign-in asks with no user name.
  if (!call["user"].empty() && call.player.is_null()) return Unauthorized();
  const Documents& documents = call.documents;
  const auto own = [&](const char* name) { return PlayerDocument(call["user"], name); };
  // Each stamp is the latest among its documents: new tags move lastContent even if the pages stay
  // the same. A document that does not exist adds nothing.
  return Ok({
      {"lastContent", documents.Stamp({call["language"] + "/pages.json", "nodesTags.json",
                                       "nodesDownloadPoints.json"})},
      {"lastAppPrefs", documents.Stamp({"appPreferences.json"})},
      {"lastPermission", documents.Stamp({own("nodesNotAllowed.json")})},
      {"lastActivity", documents.Stamp({own("activities.json")})},
      {"lastProgNodeData", documents.Stamp({own("progressOnNodes.json")})},
      {"lastProgPageObj", documents.Stamp({own("progressOnObjects.json")})},
      {"lastPlayerPrefs", documents.Stamp({own("preferences.json")})},
      {"lastPageNodePlayerPrefs", documents.Stamp({own("preferencesByNode.json")})},
      {"lastPageNodePrefs", documents.Stamp({kTemplatePrefs})},
      {"lastTeams", documents.Stamp({own("teams.json"), own("teamsEvents.json")})},
  });
}

}  // namespace

Routes ContentRoutes() {
  using enum Access;
  // No handler here reads {app}, so every app id gets the same content.
  return {
      {"GET /tavio/player/app/{app}", Anyone, App},
      {"GET /tavio/player/i18n/{language}", Anyone, Texts},
      {"GET /tavio/player/appstatsbylang/{app}/{language}/{user}", Anyone, Stamps},
      {"GET /tavio/player/v2/pages/{app}/{language}", Anyone, Pages},
      {"GET /tavio/player/page/{id}", Anyone, PageById},
      {"GET /tavio/player/page-by-node/{id}/{language}", Anyone, PageByNode},
      {"GET /tavio/player/nodes/{app}/{language}/{user}", SignedIn, Nodes},
      {"GET /tavio/player/appdownloadnodes/{app}", Anyone, Verbatim("nodesDownloadPoints.json")},
      {"GET /tavio/player/apptagnodes/{app}", Anyone, Verbatim("nodesTags.json", "[]")},
      {"GET /tavio/player/appprefs/{app}", Anyone, Verbatim("appPreferences.json")},
      {"GET /tavio/player/v2/pagenodeprefs/{app}", Anyone, Verbatim(kTemplatePrefs)},
      {"PUT /tavio/player/v2/pagenodeprefs/{app}", SignedIn, PutTemplatePref},
  };
}

}  // namespace VostDigital::Dev
