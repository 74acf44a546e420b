#include <array>
#include <memory>

#include <QString>
#include <QStringDecoder>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/log.h"
#include "foundation/encryption_utils.h"

namespace VostDigital::TavioStudio::EncryptionUtils {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr int kGzipWindow = MAX_WBITS + 16;
// Gzip packs up to a thousand to one, so a small answer could otherwise use up all memory. The
// pages of a very large app are a tenth of this.
constexpr std::size_t kLargestUnpacked = std::size_t{512} << 20;

using ZlibStream = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Runs `step` over `input` to the end of one gzip member, and takes what it used off `input`.
void RunMember(z_stream& stream, int (*step)(z_stream*, int), std::string_view& input,
               std::string& output) {
  std::array<char, 1 << 16> chunk;
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = input.size();
  for (int result = Z_OK; result != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    result = step(&stream, Z_FINISH);
    const bool needsRoom = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0;
    if (result != Z_STREAM_END && !needsRoom) {
      throw Error(fmt::format("Bad gzip data: {}.", stream.msg ? stream.msg : "it is cut short"));
    }
    output.append(chunk.data(), chunk.size() - stream.avail_out);
    if (output.size() > kLargestUnpacked) throw Error("The gzip data is too large.");
  }
  input.remove_prefix(input.size() - stream.avail_in);
}

std::string ToUtf8(std::string text) {
  if (text.starts_with(kUtf8Mark)) return text.erase(0, kUtf8Mark.size());
  const auto encoding = QStringConverter::encodingForData(QByteArrayView(text));
  if (!encoding) return text;
  return QString(QStringDecoder(*encoding).decode(QByteArrayView(text))).toStdString();
}

}  // namespace

std::optional<std::string> GZipCompress(std::string_view text) {
  std::optional<std::string> result;
  Log::Guard([&] {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
      throw Error("Cannot start to compress.");
    }
    const ZlibStream end(&stream, deflateEnd);
    const std::string marked = std::string(kUtf8Mark).append(text);
    std::string_view input = marked;
    std::string output;
    RunMember(stream, deflate, input, output);
    result = std::move(output);
  });
  return result;
}

std::optional<std::string> GZipDecompress(std::string_view bytes) {
  std::optional<std::string> result;
  Log::Guard([&] {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw Error("Cannot start to decompress.");
    const ZlibStream end(&stream, inflateEnd);
    std::string output;
    do {
      inflateReset(&stream);
      RunMember(stream, inflate, bytes, output);
    } while (IsGZip(bytes));
    result = ToUtf8(std::move(output));
  });
  return result;
}

bool IsGZip(std::string_view bytes) { return bytes.size() >= 3 && bytes.starts_with("\x1F\x8B"); }

std::optional<std::string> GZipTryDecompress(std::string_view bytes) {
  if (!IsGZip(bytes)) return std::nullopt;
  return GZipDecompress(bytes).value_or("");
}

}  // namespace VostDigital::TavioStudio::EncryptionUtils
