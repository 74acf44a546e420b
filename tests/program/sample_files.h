#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace VostDigital {

// The sample app packed as an installation of the player holds it: its content and template scenes.
inline constexpr const char* kPackedSample = TAVIO_SAMPLE "/packed";

// A JSON file of the sample app that the build made, such as "nodes.json".
inline nlohmann::ordered_json ReadSampleFile(const std::string& path) {
  std::ifstream stream(std::filesystem::path(TAVIO_SAMPLE) / path);
  return nlohmann::ordered_json::parse(stream);
}

}  // namespace VostDigital
