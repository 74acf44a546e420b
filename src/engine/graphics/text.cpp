/*
 * Shows text either as Qt's own text item or, under a mesh effect, as a quad with the text painted
 * on its texture. A changed property goes through Reshape, which drops the cached TextBlock;
 * block() builds it again when something next measures or draws. Layout and both ways of drawing
 * take their sizes from that block, so they agree.
 */
#include "engine/graphics/text.h"

#include <charconv>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/runtime.h"
#include "engine/graphics/internal/text_block.h"
#include "engine/graphics/qt_color.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Text) {
  REFLECT_PROPERTY(text, setText);
  REFLECT_PROPERTY(font, setFont);
  REFLECT_PROPERTY(fontSize, setFontSize);
  REFLECT_PROPERTY(fontWeight, setFontWeight);
  REFLECT_PROPERTY(lineSpacing, setLineSpacing);
  REFLECT_PROPERTY(alignment, setAlignment);
  REFLECT_PROPERTY(maxLines, setMaxLines);
  REFLECT_PROPERTY(supportRichText, setSupportRichText);
}

Text::Text() = default;

Text::~Text() = default;

QFont Text::qtFont() const {
  QFont font(QString::fromStdString(font_));
  font.setPixelSize(fontSize_);
  // setFontWeight keeps the value within 100 to 900, which the cast relies on.
  font.setWeight(static_cast<QFont::Weight>(fontWeight_));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Text can wrap, so its minimum width is 0. The height depends on the object's current width, so
// that must be settled first.
Extent Text::Measure(Axis axis) {
  if (axis == Axis::Horizontal) return {.min = 0, .preferred = block().naturalWidth()};
  const float height = block().HeightAt(sceneObject().size().x);
  return {.min = height, .preferred = height};
}

void Text::PopulateMesh(MeshBuilder& mesh) {
  const qreal density = Service<Stage>().window().effectiveDevicePixelRatio();
  const Rect lines = LinesRect();
  painted_ = std::make_shared<Texture>(block().Paint(lines.width, density));
  mesh.AddQuad(lines, ToColor32(color()));
}

void Text::Draw(QQuickItem& item) {
  const Rect rect = sceneObject().rect();
  const bool shown = enabled() && !text_.empty() && rect.width > 0;
  if (shown && sceneObject().GetComponent<MeshEffect>()) {
    textItem_.reset();
    return Graphic::Draw(item);
  }
  HideMesh();
  if (textItem_) textItem_->setVisible(shown);
  if (!shown) return;

  // The exchange stands first so that the flag is lowered even when there is no item yet;
  // otherwise the next draw would build a second one. While the text is hidden this line is not
  // reached and the flag survives.
  if (std::exchange(itemStale_, false) || !textItem_) {
    QVariantMap properties = block().ItemProperties();
    properties.insert(QStringLiteral("width"), rect.width);
    // A new item shapes its text once; the old one would for every property that changes.
    textItem_ = Service<Stage>().CreateItem(TextBlock::kItemQml, properties);
    textItem_->setZ(-1);
    textItem_->setParentItem(&item);
  }
  const Color shade = color() * tint();
  // The alpha goes into the opacity instead, so stretches coloured by markup fade along with the
  // rest.
  textItem_->setProperty("color", ToQColor(shade.WithAlpha(1)));
  textItem_->setOpacity(shade.a);
  textItem_->setWidth(rect.width);
  // With 10 above the lines and a halfLeading of 1.6, y is 12.
  textItem_->setY(std::round(rect.max().y - LinesRect().max().y + block().halfLeading()));
}

void Text::OnEnable() {
  Graphic::OnEnable();
  Layout::MarkDirty(sceneObject());
}

void Text::OnDisable() {
  Graphic::OnDisable();
  Layout::MarkDirty(sceneObject());
}

void Text::Reshape() {
  // The constructors of derived classes choose their own defaults before there is an object.
  block_.reset();
  // Both caches are invalidated before the check below, so values set early still count.
  itemStale_ = true;
  if (!isAwake()) return;
  SetVerticesDirty();
  Layout::MarkDirty(sceneObject());
}

// The reference holds only until the next Reshape.
TextBlock& Text::block() {
  if (!block_) block_ = std::make_unique<TextBlock>(*this);
  return *block_;
}

Rect Text::LinesRect() {
  const Rect rect = sceneObject().rect();
  const float height = block().HeightAt(rect.width);
  const float above = (rect.height - height) * LeadingShare(alignment_, Axis::Vertical);
  return {rect.x, rect.max().y - above - height, rect.width, height};
}

REFLECT(IconGlyph) {
  REFLECT_PROPERTY(icon, setIcon);
  REFLECT_OPERATION(SetColor);
}

IconGlyph::IconGlyph() {
  setFont("Material Icons");
  setFontSize(24);
  setLineSpacing(1);
  setAlignment(Alignment::MiddleCenter);
  setSupportRichText(false);
}

void IconGlyph::setIcon(std::string icon) {
  // The glyphs lie in the private use area; the font turns a name into its glyph by a ligature.
  unsigned code = 0;
  const char* end = icon.data() + icon.size();
  // The whole string must be hexadecimal and in range. "e88a" passes; "add" (0xADD) and "face"
  // (0xFACE) are hexadecimal too but fall outside, so they stay names. A number too large leaves
  // code at 0.
  const bool isCode =
      std::from_chars(icon.data(), end, code, 16).ptr == end && code >= 0xE000 && code <= 0xF8FF;
  setText(isCode ? QString(QChar(code)).toStdString() : icon);
  icon_ = std::move(icon);
}

// A fixed square, whatever the glyph's own width.
Extent IconGlyph::Measure(Axis) {
  const auto size = static_cast<float>(fontSize());
  return {.min = size, .preferred = size};
}

}  // namespace VostDigital
