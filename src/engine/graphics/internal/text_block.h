#pragma once

#include <optional>

#include <QImage>
#include <QTextLayout>
#include <QVariantMap>

#include "engine/graphics/text.h"

namespace VostDigital {

// A text with its font, ready to be measured for the layout and handed to Qt's text item, which
// breaks its lines in the same places.
class TextBlock {
 public:
  static constexpr char kItemQml[] =
      "import QtQuick; Text { lineHeightMode: Text.FixedHeight; wrapMode: Text.Wrap }";

  explicit TextBlock(const Text& source);

  // The width at which no line wraps.
  float naturalWidth();
  float HeightAt(float width);
  // Qt puts all of a line's spare height under it; this much of it belongs above.
  float halfLeading() const;

  QVariantMap ItemProperties() const;
  // In white, for the vertex colours to tint.
  QImage Paint(float width, qreal density);

 private:
  struct Measured {
    float width;
    int lines;
  };

  // Gives the widest line's width and the number of lines.
  Measured BreakLines(float width);

  QTextLayout layout_;
  // The same for Qt's text item; empty for a text without markup.
  QString styled_;
  float lineHeight_;
  int maxLines_;
  Qt::Alignment alignment_;
  std::optional<Measured> natural_, wrapped_;
};

}  // namespace VostDigital
