/*
 * Draws the focus outline as a single QML item that Surround creates on first use and then moves
 * from object to object by changing its parent. The theme's colour is read at that creation only,
 * with black when the theme names none.
 */
#include "engine/input/internal/focus_ring.h"

#include <QQuickItem>

#include "engine/core/runtime.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/qt_color.h"
#include "engine/graphics/stage.h"
#include "engine/reflection/scene_value.h"
#include "engine/scene/scene_library.h"

namespace VostDigital {
namespace {

constexpr char kRingQml[] = R"(import QtQuick
Rectangle {
  property color ink
  property real outset
  anchors { fill: parent; margins: -outset }
  border { color: ink; width: 2 }
  color: "transparent"; radius: outset > 0 ? 14 : 6; z: 1e9
})";

Color ThemeFocusColor() {
  Color color = Color::Black();
  const SceneNode* colors = Service<SceneLibrary>().File("theme").Find("color");
  if (const SceneNode* focus = colors ? colors->Find("focus") : nullptr) {
    ReadSceneValue(*focus, color);
  }
  return color;
}

// Around the object, or just inside one that reaches the side of a mask, as the row of a list does.
float OutsetFor(const SceneObject& object) {
  constexpr float kAround = 4, kInside = -1;
  const auto* mask = object.GetComponentInParent<Mask>();
  if (!mask) return kAround;
  const Rect inner = object.worldRect(), outer = mask->sceneObject().worldRect();
  // Only the gaps to the left and right count. At scale 1 a gap of 4 or more gives an outset of 4;
  // a row as wide as its mask has a gap of 0 and gets -1, which keeps its sides within the mask.
  const float room = std::min(inner.x - outer.x, outer.max().x - inner.max().x);
  return room < kAround * object.lossyScale().x ? kInside : kAround;
}

}  // namespace

FocusRing::FocusRing() = default;

FocusRing::~FocusRing() = default;

void FocusRing::Surround(SceneObject* object) {
  auto& stage = Service<Stage>();
  if (object && !item_) {
    item_ = stage.CreateItem(kRingQml, {{QStringLiteral("ink"), ToQColor(ThemeFocusColor())}});
  }
  // Without a parent the item is not drawn, but it stays alive for the next object.
  if (item_) item_->setParentItem(object ? stage.ItemOf(*object) : nullptr);
  if (object) item_->setProperty("outset", OutsetFor(*object));
}

}  // namespace VostDigital
