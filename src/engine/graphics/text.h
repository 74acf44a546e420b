#pragma once

#include <memory>
#include <string>

#include "engine/graphics/graphic.h"
#include "engine/layout/layout.h"
#include "engine/values/alignment.h"

class QFont;

namespace VostDigital {

class TextBlock;

// Wrapped text. Only <b> and <color=...> are markup; everything else is shown as it is written.
class Text : public Graphic, public LayoutSource {
  REFLECTED(Text, Graphic)

 public:
  static constexpr int kRegular = 400, kBold = 700;

  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { Change(text_, std::move(text)); }
  // The name of a family.
  const std::string& font() const { return font_; }
  void setFont(std::string family) { Change(font_, std::move(family)); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { Change(fontSize_, std::max(size, 1)); }
  int fontWeight() const { return fontWeight_; }
  void setFontWeight(int weight) { Change(fontWeight_, std::clamp(weight, 100, 900)); }
  // The distance between lines, as a multiple of the size.
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment) { Change(alignment_, alignment); }
  // What does not fit in that many lines ends in an ellipsis. 0 is any number.
  int maxLines() const { return maxLines_; }
  void setMaxLines(int lines) { Change(maxLines_, lines); }
  bool supportRichText() const { return supportRichText_; }
  void setSupportRichText(bool support) { Change(supportRichText_, support); }

  QFont qtFont() const;
  float lineHeight() const { return std::round(static_cast<float>(fontSize_) * lineSpacing_); }

  Extent Measure(Axis axis) override;

 protected:
  std::shared_ptr<Texture> mainTexture() const override { return painted_; }
  void PopulateMesh(MeshBuilder& mesh) override;
  void Draw(QQuickItem& item) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { Layout::MarkDirty(sceneObject()); }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Reshape();
  }

  void Reshape();
  TextBlock& block();
  // Where the lines lie in the object's rectangle.
  Rect LinesRect();

  std::string text_, font_ = "Inter";
  int fontSize_ = 16, fontWeight_ = kRegular, maxLines_ = 0;
  float lineSpacing_ = 1.4f;
  Alignment alignment_ = Alignment::UpperLeft;
  bool supportRichText_ = true;

  std::unique_ptr<TextBlock> block_;
  // Qt's text item has no mesh to change, so under a mesh effect the text is painted on a texture.
  std::unique_ptr<QQuickItem> textItem_;
  std::shared_ptr<Texture> painted_;
  bool itemStale_ = true;
};

// One glyph of the icon font, centred.
class IconGlyph : public Text {
  REFLECTED(IconGlyph, Text)

 public:
  IconGlyph();

  // A code point in hexadecimal ("e88a"), or the glyph's name ("home").
  const std::string& icon() const { return icon_; }
  void setIcon(std::string icon);
  void SetColor(const std::string& htmlColor) { setColor(RequireHtmlColor(htmlColor)); }

  Extent Measure(Axis axis) override;

 private:
  std::string icon_;
};

}  // namespace VostDigital
