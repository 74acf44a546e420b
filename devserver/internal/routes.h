#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/internal/documents.h"
#include "devserver/messages.h"

namespace VostDigital::Dev {

struct Call {
  Documents& documents;
  const Request& request;
  // The decoded path segments, by the names that the route gives them.
  std::map<std::string, std::string> arguments;
  // The account that the access token names; null when there is none.
  Json player;

  const std::string& operator[](const char* name) const { return arguments.at(name); }
  Json body() const { return Json::parse(request.body); }
};

enum class Access { Anyone, SignedIn };

struct Route {
  // A verb and a path in which "{name}" stands for one segment. "{app}" fits the served app only.
  std::string line;
  Access access;
  // A JSON error that it throws is answered with 400.
  std::function<Reply(Call&)> answer;
};

using Routes = std::vector<Route>;

Routes AccountRoutes();
Routes ContentRoutes();
Routes FileRoutes();
Routes LearnerRoutes();
Routes MessengerRoutes();

Reply Dispatch(Documents& documents, const Request& request);

inline Reply Ok(const Json& json = Json::object()) { return {200, Dump(json)}; }
inline Reply Refusal(int status, std::string_view error) {
  return {status, Dump({{"error", error}})};
}
inline Reply NotFound() { return Refusal(404, "NOT_FOUND"); }
inline Reply Unauthorized() { return Refusal(401, "UNAUTHORIZED"); }

// Whether that is the id in "appData.json".
bool ServesApp(const Documents& documents, std::string_view id);

}  // namespace VostDigital::Dev
