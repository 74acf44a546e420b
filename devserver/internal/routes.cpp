#include "devserver/internal/routes.h"

#include "devserver/internal/accounts.h"
#include "devserver/internal/text.h"

namespace VostDigital::Dev {
namespace {

Routes AllRoutes() {
  Routes all;
  for (auto family : {AccountRoutes, ContentRoutes, FileRoutes, LearnerRoutes, MessengerRoutes}) {
    for (Route& route : family()) all.push_back(std::move(route));
  }
  return all;
}

bool Fits(const Route& route, const std::vector<std::string>& segments, Call& call) {
  const auto pattern = Split(route.line, "/");
  if (pattern.size() != segments.size()) return false;
  call.arguments.clear();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i].starts_with('{')) {
      call.arguments[pattern[i].substr(1, pattern[i].size() - 2)] = PercentDecode(segments[i]);
    } else if (pattern[i] != segments[i]) {
      return false;
    }
  }
  return true;
}

Reply Follow(const Route& route, Call& call) {
  call.player =
      Accounts(call.documents).FindByToken(call.request.Header("Authorization")).value_or(Json());
  if (route.access == Access::SignedIn && call.player.is_null()) return Unauthorized();
  if (call.arguments.contains("app") && !ServesApp(call.documents, call["app"])) {
    return Refusal(404, "APP_NOT_FOUND");
  }
  return route.answer(call);
}

}  // namespace

bool ServesApp(const Documents& documents, std::string_view id) {
  return Lower(Text(documents.Read("appData.json"), "id")) == Lower(id);
}

Reply Dispatch(Documents& documents, const Request& request) {
  static const Routes kRoutes = AllRoutes();
  const std::string verb = request.verb == "HEAD" ? "GET" : request.verb;
  const auto segments = Split(verb + ' ' + request.path.substr(0, request.path.find('?')), "/");
  Call call{documents, request};
  try {
    for (const Route& route : kRoutes) {
      if (Fits(route, segments, call)) return Follow(route, call);
    }
    return Refusal(404, "NO_SUCH_ENDPOINT");
  } catch (const Json::exception& error) {
    return {400, Dump({{"error", "MISSING_OR_INVALID_FIELDS"}, {"message", error.what()}})};
  }
}

}  // namespace VostDigital::Dev
