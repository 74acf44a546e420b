/*
 * Splits marked-up text into runs of one style, reading from the front. Each accepted tag changes
 * the open styles and starts a new run; a refused one is added to the current run character by
 * character. So "a<b>c</b>" gives a plain "a" and a bold "c".
 */
#include "engine/graphics/internal/rich_text.h"

namespace VostDigital {

std::vector<TextRun> ParseRichText(std::string_view text) {
  constexpr std::string_view kColorTag = "<color=";
  // Counts the brackets, and bounds the search for '>' after each '<'.
  constexpr std::size_t kLongestTag = 32;

  int boldDepth = 0;
  std::vector<Color> colors;
  // Returns whether the tag was understood. The colour's name lies between prefix and bracket:
  // "<color=red>" has 11 characters, less 7 and 1 leaves "red".
  const auto apply = [&](std::string_view tag) {
    if (tag == "<b>") {
      ++boldDepth;
    } else if (tag == "</b>" && boldDepth > 0) {
      --boldDepth;
    } else if (tag == "</color>" && !colors.empty()) {
      colors.pop_back();
    } else if (const auto color = tag.starts_with(kColorTag)
                                      ? ParseHtmlColor(tag.substr(
                                            kColorTag.size(), tag.size() - kColorTag.size() - 1))
                                      : std::nullopt) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  };

  std::vector<TextRun> runs(1);
  while (!text.empty()) {
    const std::size_t close =
        text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
    if (close != std::string_view::npos && apply(text.substr(0, close + 1))) {
      text.remove_prefix(close + 1);
      runs.push_back(
          {"", boldDepth > 0, colors.empty() ? std::nullopt : std::optional(colors.back())});
    } else {
      runs.back().text += text.front();
      text.remove_prefix(1);
    }
  }
  // Neighbouring tags, or one at the very end, leave runs without text. An empty input gives no
  // runs at all.
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
  return runs;
}

}  // namespace VostDigital
