#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VostDigital::Dev {

// ASCII letters only.
std::string Lower(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string PercentDecode(std::string_view text);
std::string Gzip(const std::string& text);

}  // namespace VostDigital::Dev
