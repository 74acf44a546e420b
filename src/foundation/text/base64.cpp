/*
 * Encodes and decodes Base64 through Qt, and reports bad input as an exception.
 */
#include "foundation/text/base64.h"

#include <QByteArray>

namespace VostDigital::TavioStudio {

std::string ToBase64(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

std::string FromBase64(std::string_view text) {
  // Without the abort option, Qt would skip characters outside the alphabet and return what is
  // left.
  const auto result = QByteArray::fromBase64Encoding(QByteArray(text.data(), std::ssize(text)),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  if (!result) throw FormatError("The text is not valid Base64.");
  return result.decoded.toStdString();
}

}  // namespace VostDigital::TavioStudio
