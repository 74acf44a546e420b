/*
 * Appends JSON to a buffer that is kept longer than the text, with `size_` marking where the text
 * ends. Each write asks Room for space, fills it through a raw pointer and then moves `size_` on.
 * Finished values all end in a comma, which Close or Take drops after the last one, so no nesting
 * state is kept. Room may move the buffer, so a pointer from it is good only until the next call.
 */
#include "engine/json/writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace VostDigital::Json {
namespace {

constexpr std::size_t kLongestNumber = 32;
constexpr std::size_t kLongestEscape = 6;

// True for printable ASCII except the quote and the backslash. Bytes from 0x80 up are false, so
// that they go through the UTF-8 check.
constexpr auto kStandsForItself = [] {
  std::array<bool, 256> table{};
  for (int byte = ' '; byte < 0x80; ++byte) table[byte] = byte != '"' && byte != '\\';
  return table;
}();

char* CopyText(std::string_view text, char* out) { return std::ranges::copy(text, out).out; }

// The length of the well-formed sequence of two or more bytes that `text` begins with, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto within = [text](std::size_t index, int min, int max) {
    if (index >= text.size()) return false;
    const int byte = static_cast<unsigned char>(text[index]);
    return byte >= min && byte <= max;
  };
  // Leaves out continuation bytes, and C0 and C1, which could only begin overlong forms. A
  // sequence cut off by the end of the text also gives 0, as `within` fails there.
  if (!within(0, 0xC2, 0xF4)) return 0;

  // The second byte rules out overlong forms, surrogates and what lies beyond U+10FFFF.
  const int lead = static_cast<unsigned char>(text[0]);
  const int min = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const int max = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (!within(1, min, max)) return 0;

  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  for (std::size_t index = 2; index < length; ++index) {
    if (!within(index, 0x80, 0xBF)) return 0;
  }
  return length;
}

char* EscapeByte(char byte, char* out) {
  // The two strings run in parallel: a newline is at index 4 in the first, and index 4 of the
  // second is its letter n.
  constexpr std::string_view kBytes = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
  if (static_cast<unsigned char>(byte) >= 0x80) return CopyText("\uFFFD", out);
  const std::size_t index = kBytes.find(byte);
  return index == std::string_view::npos ? fmt::format_to(out, "\\u{:04x}", int{byte})
                                         : fmt::format_to(out, "\\{}", kLetters[index]);
}

}  // namespace

void Writer::Key(std::string_view key) {
  char* out = Room(key.size() + 3);
  *out++ = '"';
  // Ends in a colon without EndValue's comma, so the value must be written next.
  size_ = CopyText("\":", CopyText(key, out)) - buffer_.data();
}

void Writer::Put(bool value) { EndValue(CopyText(value ? "true" : "false", Room(5))); }

void Writer::Put(std::int64_t value) {
  char* out = Room(kLongestNumber);
  EndValue(std::to_chars(out, out + kLongestNumber, value).ptr);
}

void Writer::Put(std::uint64_t value) {
  char* out = Room(kLongestNumber);
  EndValue(std::to_chars(out, out + kLongestNumber, value).ptr);
}

void Writer::Put(float value) {
  char* begin = Room(kLongestNumber);
  char* end = fmt::format_to(begin, "{}", value);
  // Readers go through a double, and rounding twice takes a very few floats to their neighbour.
  double read = 0;
  std::from_chars(begin, end, read);
  if (std::isfinite(value) && static_cast<float>(read) == value) {
    EndValue(end);
  } else {
    // Overwrites the digits tried above, since `size_` has not moved yet. Infinity and NaN come
    // here too and end up as 0.
    Put(double{value});
  }
}

void Writer::Put(double value) {
  EndValue(fmt::format_to(Room(kLongestNumber), "{}", std::isfinite(value) ? value : 0));
}

void Writer::Put(const std::string& text) {
  std::string_view rest = text;
  *Room(1) = '"';
  ++size_;
  for (;;) {
    // Covers all that is left plus one escape, so a pass needs no further checks. Later passes ask
    // again, because escapes make the text grow.
    char* out = Room(rest.size() + kLongestEscape);
    const auto special =
        std::ranges::find_if_not(rest, [](unsigned char byte) { return kStandsForItself[byte]; });
    out = std::copy(rest.begin(), special, out);
    rest = {special, rest.end()};
    if (rest.empty()) {
      EndValue(CopyText("\"", out));
      return;
    }
    const std::size_t length = Utf8SequenceLength(rest);
    out = length ? CopyText(rest.substr(0, length), out) : EscapeByte(rest.front(), out);
    // A malformed byte is dropped alone: the surrogate ED A0 80 becomes three U+FFFD.
    rest.remove_prefix(std::max<std::size_t>(length, 1));
    size_ = out - buffer_.data();
  }
}

std::string Writer::Take() && {
  buffer_.resize(size_ ? size_ - 1 : 0);
  return std::move(buffer_);
}

void Writer::Open(char bracket) {
  *Room(1) = bracket;
  ++size_;
}

void Writer::Close(char bracket) {
  // Turns "[1,2," into "[1,2" before the bracket. In an empty array the last byte is "[", and it
  // stays.
  if (buffer_[size_ - 1] == ',') --size_;
  char* out = Room(1);
  *out = bracket;
  EndValue(out + 1);
}

char* Writer::Room(std::size_t count) {
  // The string doubles its capacity by itself; a small step clears only what will soon be used.
  constexpr std::size_t kStep = 4096;
  // The extra byte is for the comma that EndValue adds beyond `count`.
  const std::size_t needed = size_ + count + 1;
  if (needed > buffer_.size()) buffer_.resize(needed + kStep);
  return buffer_.data() + size_;
}

void Writer::EndValue(char* end) {
  *end = ',';
  size_ = end + 1 - buffer_.data();
}

}  // namespace VostDigital::Json
