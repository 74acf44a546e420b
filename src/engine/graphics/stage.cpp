/*
 * Turns the scene's list of changed objects into updates of Qt items, once in each Draw phase.
 * DrawChanges empties the list, ItemOf finds or makes the item of each active object, Place sets
 * its geometry, and then the object's Drawn components adjust it, so they can override what Place
 * has reset. The window's size travels the other way: Qt's signals are posted to the frame loop,
 * which ends in Resize and the resized event.
 */
#include "engine/graphics/stage.h"

#include <stdexcept>
#include <utility>

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {
namespace {

// Qt's own scale is the same along both axes and knows only nine origins.
class PivotTransform final : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  void Set(const QMatrix4x4& matrix) {
    if (std::exchange(matrix_, matrix) != matrix) update();
  }
  // Multiplied on the right, so a point is turned and scaled before whatever the matrix already
  // holds is applied.
  void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

 private:
  QMatrix4x4 matrix_;
};

class ObjectItem final : public QQuickItem {
 public:
  void TurnAndScale(QPointF pivot, float degrees, Vector2 scale) {
    // An object that was never turned or scaled gets no transform. Once made, the transform stays
    // and is set to identity.
    if (!transform_ && degrees == 0 && scale == Vector2{1, 1}) return;
    if (!transform_) (transform_ = new PivotTransform(this))->appendToItem(this);

    const QVector3D origin(pivot);
    // Each call multiplies on the right, so a point meets them last to first: pivot to the origin,
    // scale, turn, back. With pivot (50, 20) and scale 2, (60, 20) becomes (10, 0), (20, 0), then
    // (70, 20). The angle is negated because Qt's y grows downwards.
    QMatrix4x4 matrix;
    matrix.translate(origin);
    matrix.rotate(-degrees, 0, 0, 1);
    matrix.scale(scale.x, scale.y);
    matrix.translate(-origin);
    transform_->Set(matrix);
  }

 private:
  PivotTransform* transform_ = nullptr;
};

}  // namespace

Stage::Stage() : window_(std::make_unique<QQuickWindow>()) {
  Resize({412, 892});
  const auto follow = [this] { Service<FrameLoop>().Post([this] { FollowWindowSize(); }); };
  QObject::connect(window_.get(), &QWindow::widthChanged, follow);
  QObject::connect(window_.get(), &QWindow::heightChanged, follow);
  Service<FrameLoop>().On(FrameLoop::Phase::Draw, [this] { DrawChanges(); });
}

Stage::~Stage() = default;

void Stage::Resize(Vector2 size) {
  window_->resize(RoundToInt(size.x), RoundToInt(size.y));
  // A size that comes back from the window unchanged raises nothing, which ends the round trip
  // through FollowWindowSize.
  if (std::exchange(size_, size) != size) resized.Invoke();
}

// More than a lookup: it climbs to the screen root, making missing items and attaching each to its
// present parent. An object that has left its canvas keeps its item, detached, and gets null.
QQuickItem* Stage::ItemOf(SceneObject& object) {
  QQuickItem* parent = object.isScreenRoot() ? window_->contentItem()
                       : object.parent()     ? ItemOf(*object.parent())
                                             : nullptr;
  if (!object.item_ && parent) object.item_ = std::make_unique<ObjectItem>();
  if (object.item_) object.item_->setParentItem(parent);
  return parent ? object.item_.get() : nullptr;
}

std::unique_ptr<QQuickItem> Stage::CreateItem(const std::string& qml,
                                              const QVariantMap& properties) {
  if (!qml_) qml_ = std::make_unique<QQmlEngine>();
  auto& component = compiled_[qml];
  if (!component) {
    component = std::make_unique<QQmlComponent>(qml_.get());
    component->setData(QByteArray::fromStdString(qml), {});
  }

  // Set before the item is complete, so that it lays itself out once instead of once a property.
  std::unique_ptr<QQuickItem> item(
      qobject_cast<QQuickItem*>(component->beginCreate(qml_->rootContext())));
  if (!item) throw std::runtime_error(component->errorString().toStdString());
  for (const auto& [name, value] : properties.asKeyValueRange()) {
    item->setProperty(name.toLatin1(), value);
  }
  component->completeCreate();
  return item;
}

void Stage::FollowWindowSize() {
  Resize({static_cast<float>(window_->width()), static_cast<float>(window_->height())});
}

void Stage::DrawChanges() {
  // The list is taken out first, so objects marked while drawing go into a fresh list and do not
  // disturb this loop.
  for (SceneObject* object : std::exchange(Service<SceneManager>().changed_, {})) {
    if (object) Draw(*object);
  }
  // Has to follow the loop above, since Place writes drawingOrder_ into z. Three canvases get 0, 1
  // and 2.
  for (int z = 0; const Canvas* canvas : Canvas::BackToFront()) {
    ItemOf(canvas->sceneObject())->setZ(z++);
  }
}

void Stage::Draw(SceneObject& object) {
  object.changed_ = false;
  if (!object.activeInHierarchy()) {
    if (object.item_) object.item_->setVisible(false);
    return;
  }
  QQuickItem* item = ItemOf(object);
  if (!item) return;
  Place(object, *item);
  for (Drawn* drawn : object.GetComponents<Drawn>()) {
    Log::Guard([&] { drawn->Draw(*item); }, &object);
  }
}

// Converts from y upwards to y downwards. A 100 by 40 rect centred on its pivot is {-50, -20, 100,
// 40}, so the pivot lies (50, 20) from the top-left corner. At position (0, 0) in a parent rect
// {-200, -400, 400, 800}, the corner is (200, 400) - (50, 20) = (150, 380).
void Stage::Place(SceneObject& object, QQuickItem& item) {
  const SceneObject* parent = object.visualParent();
  const Rect frame = parent ? parent->rect() : Rect{0, 0, size_.x, size_.y};
  const Rect rect = object.rect();
  const QPointF pivot(-rect.x, rect.max().y);
  const Vector2 position = object.localPosition();
  const QPointF corner = QPointF(position.x - frame.x, frame.max().y - position.y) - pivot;

  // Whole pixels keep text and hairlines sharp.
  const qreal pixel = window_->effectiveDevicePixelRatio();
  item.setPosition(QPointF(std::round(corner.x() * pixel), std::round(corner.y() * pixel)) / pixel);
  item.setSize({rect.width, rect.height});
  item.setZ(object.drawingOrder_);
  // Reset each time, so that nothing a component set in an earlier frame lingers.
  item.setVisible(true);
  item.setOpacity(1);
  item.setClip(false);
  static_cast<ObjectItem&>(item).TurnAndScale(pivot, object.localRotation(), object.localScale());
}

}  // namespace VostDigital
