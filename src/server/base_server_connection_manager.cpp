#include "server/base_server_connection_manager.h"

#include <fmt/args.h>

#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {
namespace {

struct Hosts {
  AppState::Environment environment = AppState::Environment::Development;
  std::string custom, development, homolog, production;
};

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

const std::string_view BaseServerConnectionManager::HostDevelopmentURL = TAVIO_HOST_DEVELOPMENT;
const std::string_view BaseServerConnectionManager::HostHomologURL = TAVIO_HOST_HOMOLOG;
const std::string_view BaseServerConnectionManager::HostProductionURL = TAVIO_HOST_PRODUCTION;

const std::string& BaseServerConnectionManager::customServerHost() {
  return Service<Hosts>().custom;
}

void BaseServerConnectionManager::setCustomServerHost(std::string host) {
  Service<Hosts>().custom = std::move(host);
}

AppState::Environment BaseServerConnectionManager::environment() {
  return Service<Hosts>().environment;
}

void BaseServerConnectionManager::setEnvironment(AppState::Environment environment) {
  Service<Hosts>().environment = environment;
}

void BaseServerConnectionManager::SetCustomHostsURL(std::string development, std::string homolog,
                                                    std::string production) {
  Hosts& hosts = Service<Hosts>();
  hosts.development = std::move(development);
  hosts.homolog = std::move(homolog);
  hosts.production = std::move(production);
}

std::string BaseServerConnectionManager::GetHostURL() {
  const Hosts& hosts = Service<Hosts>();
  if (!hosts.custom.empty()) return hosts.custom;
  const auto either = [](const std::string& chosen, std::string_view builtIn) {
    return chosen.empty() ? std::string(builtIn) : chosen;
  };
  switch (hosts.environment) {
    case AppState::Environment::Production:
      return either(hosts.production, HostProductionURL);
    case AppState::Environment::Homolog:
      return either(hosts.homolog, HostHomologURL);
    default:
      return either(hosts.development, HostDevelopmentURL);
  }
}

std::string BaseServerConnectionManager::Segment(std::string_view text) {
  // Written plainly, these two would be folded away, ".." along with the segment before it.
  const bool isDots = text == "." || text == "..";
  std::string segment;
  for (const char c : text) {
    if (IsUnreserved(c) && !isDots) {
      segment += c;
    } else {
      segment += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return segment;
}

std::string BaseServerConnectionManager::StoredFileAddress(const std::string& fileHash,
                                                           const std::string& contentType) {
  return AppState::GetSystemPathPrefix() +
         AppState::GetFileServerPersistentDataPath(fileHash, contentType);
}

std::string BaseServerConnectionManager::PackedFileAddress(const std::string& fileHash,
                                                           const std::string& contentType) {
  return AppState::GetPackedAssetsPathPrefix() +
         AppState::GetFileServerPackedAssetsPath(fileHash, contentType);
}

std::string BaseServerConnectionManager::Fill(Path path, const std::vector<std::string>& segments) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& segment : segments) arguments.push_back(segment);
  return fmt::vformat(path, arguments);
}

}  // namespace VostDigital::TavioStudio
