/*
 * Measures a text, describes it for Qt's text item and paints it to an image. The constructor
 * prepares the one QTextLayout and, for marked text, an equivalent styled string. Every BreakLines
 * call lays that layout out anew, so it holds the lines of the last width asked for, while the
 * measurements are cached separately. Text and font are fixed after construction, so the caches
 * never need clearing.
 */
#include "engine/graphics/internal/text_block.h"

#include <array>

#include <QFontMetricsF>
#include <QPainter>

#include "engine/graphics/internal/rich_text.h"
#include "engine/graphics/qt_color.h"

namespace VostDigital {
namespace {

// Wider than any screen, and within the range of Qt's fixed-point lengths.
constexpr float kUnlimitedWidth = 1e6f;

QString ToStyledText(const QString& text, const TextRun& run) {
  // Escaping comes first, or it would turn the entities and tags added below into visible text.
  // The no-break spaces keep runs of spaces from collapsing.
  QString styled = text.toHtmlEscaped();
  styled.replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"));
  styled.replace(QChar::LineSeparator, QStringLiteral("<br>"));
  if (run.bold) styled = QStringLiteral("<b>%1</b>").arg(styled);
  if (!run.color) return styled;
  return QStringLiteral("<font color=\"%1\">%2</font>")
      .arg(ToQColor(*run.color).name(QColor::HexArgb), styled);
}

}  // namespace

// A limit of zero or less means no limit. The alignment's remainder by 3 picks the side: 4 gives
// 1, the centre.
TextBlock::TextBlock(const Text& source)
    : lineHeight_(source.lineHeight()),
      maxLines_(source.maxLines() > 0 ? source.maxLines() : std::numeric_limits<int>::max()),
      alignment_(std::array{Qt::AlignLeft, Qt::AlignHCenter,
                            Qt::AlignRight}[static_cast<int>(source.alignment()) % 3]) {
  const auto runs = source.supportRichText() ? ParseRichText(source.text())
                                             : std::vector<TextRun>{{source.text()}};
  const bool marked = std::ranges::any_of(runs, [](auto& run) { return run.bold || run.color; });

  QString plain;
  QList<QTextLayout::FormatRange> formats;
  for (const TextRun& run : runs) {
    // QTextLayout starts a new line at a line separator, not at '\n'. Dropping '\r' makes "\r\n" a
    // single break.
    const QString text =
        QString::fromStdString(run.text).remove(u'\r').replace(u'\n', QChar::LineSeparator);
    if (marked) {
      QTextCharFormat format;
      if (run.bold) format.setFontWeight(QFont::Bold);
      if (run.color) format.setForeground(ToQColor(*run.color));
      // Ranges count QString units, not the bytes of the run, and start where `plain` ends so far;
      // hence the text is appended only afterwards. Runs "ab" and "cd" start at 0 and 2.
      formats.append({static_cast<int>(plain.size()), static_cast<int>(text.size()), format});
      styled_ += ToStyledText(text, run);
    }
    plain += text;
  }

  QTextOption option(alignment_);
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout_.setText(plain);
  layout_.setFont(source.qtFont());
  layout_.setTextOption(option);
  if (marked) layout_.setFormats(formats);
}

float TextBlock::naturalWidth() {
  if (!natural_) natural_ = BreakLines(kUnlimitedWidth);
  return natural_->width;
}

float TextBlock::HeightAt(float width) {
  if (layout_.text().isEmpty()) return 0;
  // The call to naturalWidth() comes first in the condition and fills natural_, which is read
  // after it. A width of zero or less counts as unlimited.
  if (width >= naturalWidth() || width <= 0) return lineHeight_ * natural_->lines;
  // Stores the width asked for, not the one measured, so that the same request finds it again.
  // Only the last width is kept.
  if (!wrapped_ || wrapped_->width != width) wrapped_ = {width, BreakLines(width).lines};
  return lineHeight_ * wrapped_->lines;
}

float TextBlock::halfLeading() const {
  // A line height of 30 with a font 20 high gives 5; a font higher than its line gives a negative
  // value.
  return (lineHeight_ - static_cast<float>(QFontMetricsF(layout_.font()).height())) / 2;
}

QVariantMap TextBlock::ItemProperties() const {
  // The numbers of Text.PlainText and Text.StyledText.
  constexpr int kPlain = 0, kStyled = 4;
  const bool limited = maxLines_ != std::numeric_limits<int>::max();
  return {
      {QStringLiteral("text"), styled_.isEmpty() ? layout_.text() : styled_},
      {QStringLiteral("textFormat"), styled_.isEmpty() ? kPlain : kStyled},
      {QStringLiteral("font"), layout_.font()},
      {QStringLiteral("lineHeight"), lineHeight_},
      {QStringLiteral("horizontalAlignment"), alignment_.toInt()},
      {QStringLiteral("maximumLineCount"), maxLines_},
      {QStringLiteral("elide"), static_cast<int>(limited ? Qt::ElideRight : Qt::ElideNone)},
  };
}

QImage TextBlock::Paint(float width, qreal density) {
  // Breaking the lines here also places them for the draw below, whatever width was measured
  // before.
  const QSizeF size(width, lineHeight_ * BreakLines(width).lines);
  QImage image((size * density).toSize(), QImage::Format_RGBA8888_Premultiplied);
  // A size that rounds to nothing gives a null image, which cannot be painted on.
  if (image.isNull()) return image;
  // From here the painter works in layout units: at density 2, a width of 100 covers 200 pixels.
  image.setDevicePixelRatio(density);
  image.fill(Qt::transparent);

  QPainter painter(&image);
  painter.setPen(Qt::white);
  layout_.draw(&painter, {0, halfLeading()});
  painter.end();
  return image;
}

// Stops at the line limit or when the text runs out. The lines are set at multiples of the line
// height, 0, 20, 40 for 20, whatever the font's own height. A widest line of 57.3 is reported as
// 59.
TextBlock::Measured TextBlock::BreakLines(float width) {
  Measured measured{0, 0};
  layout_.beginLayout();
  while (measured.lines < maxLines_) {
    QTextLine line = layout_.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition({0, lineHeight_ * measured.lines++});
    // The last glyph may reach past its advance, and Qt would then break the line before it.
    measured.width =
        std::max(measured.width, std::ceil(static_cast<float>(line.naturalTextWidth())) + 1);
  }
  layout_.endLayout();
  // Otherwise the extra 1 would give an empty text a width.
  if (layout_.text().isEmpty()) measured.width = 0;
  return measured;
}

}  // namespace VostDigital
