#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace VostDigital::Json {

// Builds compact JSON, and sets the commas itself. Whatever it is given, Document accepts the
// result: bytes that are not UTF-8 become U+FFFD, and a number that is not finite becomes 0.
class Writer {
 public:
  // It writes over `spare`, whose memory saves it asking for more.
  explicit Writer(std::string spare = {}) : buffer_(std::move(spare)) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // A plain name: it is not escaped.
  void Key(std::string_view key);

  void Put(bool value);
  void Put(std::int32_t value) { Put(std::int64_t{value}); }
  void Put(std::uint32_t value) { Put(std::uint64_t{value}); }
  void Put(std::int64_t value);
  void Put(std::uint64_t value);
  // The shortest digits that read back as the same number.
  void Put(float value);
  void Put(double value);
  void Put(const std::string& text);

  std::string Take() &&;

 private:
  void Open(char bracket);
  void Close(char bracket);
  // Where the next `count` bytes may be written.
  char* Room(std::size_t count);
  // Ends a value at `end`, with a comma that Close and Take remove again.
  void EndValue(char* end);

  // Longer than the text, so that most bytes are written without a check.
  std::string buffer_;
  std::size_t size_ = 0;
};

}  // namespace VostDigital::Json
