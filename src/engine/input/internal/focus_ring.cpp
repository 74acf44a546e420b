#include "engine/input/internal/focus_ring.h"

#include <QQuickItem>

#include "engine/core/runtime.h"
#include "engine/graphics/qt_color.h"
#include "engine/graphics/stage.h"
#include "engine/reflection/scene_value.h"
#include "engine/scene/scene_library.h"

namespace VostDigital {
namespace {

constexpr char kRingQml[] = R"(import QtQuick
Rectangle {
  property color ink
  anchors { fill: parent; margins: -4 }
  border { color: ink; width: 2 }
  color: "transparent"; radius: 14; z: 1e9
})";

Color ThemeFocusColor() {
  Color color = Color::Black();
  const SceneNode* colors = Service<SceneLibrary>().File("theme").Find("color");
  if (const SceneNode* focus = colors ? colors->Find("focus") : nullptr) {
    ReadSceneValue(*focus, color);
  }
  return color;
}

}  // namespace

FocusRing::FocusRing() = default;

FocusRing::~FocusRing() = default;

void FocusRing::Surround(SceneObject* object) {
  auto& stage = Service<Stage>();
  if (object && !item_) {
    item_ = stage.CreateItem(kRingQml, {{QStringLiteral("ink"), ToQColor(ThemeFocusColor())}});
  }
  if (item_) item_->setParentItem(object ? stage.ItemOf(*object) : nullptr);
}

}  // namespace VostDigital
