#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace VostDigital::TavioStudio::ExtensionUtils {

template <class T, class Action>
void ForEach(const std::vector<T>& array, Action action) {
  std::ranges::for_each(array, action);
}

// `comparison` gives a negative number, zero or a positive one. Equal elements keep their order.
template <class T, class Comparison>
void Sort(std::vector<T>& array, Comparison comparison) {
  std::ranges::stable_sort(array, [&](const T& a, const T& b) { return comparison(a, b) < 0; });
}

// -1 when no element matches.
template <class T, class Match>
int FindIndex(const std::vector<T>& array, Match match) {
  const auto found = std::ranges::find_if(array, match);
  return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

template <class T, class Match>
int FindLastIndex(const std::vector<T>& array, Match match) {
  return static_cast<int>(array.rend() - std::find_if(array.rbegin(), array.rend(), match)) - 1;
}

// An index outside the array removes nothing.
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, int index) {
  if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
  return array;
}

template <class T>
std::vector<T>& Reverse(std::vector<T>& array) {
  std::ranges::reverse(array);
  return array;
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
