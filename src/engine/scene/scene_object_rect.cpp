#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace VostDigital {

void SceneObject::SetParentKeepingPlace(SceneObject* parent) {
  const Vector2 oldPosition = position(), oldSize = size_, oldScale = lossyScale();
  const float oldRotation = WorldRotation();
  SetParent(parent);

  const SceneObject* above = visualParent();
  if (const Vector2 scale = above ? above->lossyScale() : Vector2{1, 1}; scale.x && scale.y) {
    setLocalScale({oldScale.x / scale.x, oldScale.y / scale.y});
  }
  setLocalRotation(oldRotation - (above ? above->WorldRotation() : 0));
  setSizeDelta(sizeDelta() + oldSize - size_);
  setPosition(oldPosition);
}

void SceneObject::SetSize(Axis axis, float size) {
  const float span = visualParent() ? visualParent()->size_[axis] : 0;
  Vector2 delta = sizeDelta();
  delta[axis] = size - span * (anchorMax() - anchorMin())[axis];
  setSizeDelta(delta);
}

Affine SceneObject::localToWorld() const {
  const Affine local = Affine::From(localPosition(), localRotation(), localScale());
  return visualParent() ? visualParent()->localToWorld() * local : local;
}

void SceneObject::setPosition(Vector2 value) {
  const auto local = visualParent() ? visualParent()->WorldToLocal(value) : value;
  if (local) setLocalPosition(*local);
}

Vector2 SceneObject::lossyScale() const {
  return visualParent() ? visualParent()->lossyScale() * localScale() : localScale();
}

Rect SceneObject::worldRect() const {
  const Affine toWorld = localToWorld();
  Vector2 min = toWorld.Map(rect().min()), max = min;
  for (const Vector2 corner : {Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}}) {
    const Vector2 point = toWorld.Map(rect().PointAt(corner));
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::Between(min, max);
}

bool SceneObject::ContainsWorldPoint(Vector2 point) const {
  const auto local = WorldToLocal(point);
  return local && rect().Contains(*local);
}

Vector2 SceneObject::AnchorPoint() const {
  if (!visualParent()) return {};
  return visualParent()->rect().PointAt(anchorMin() + (anchorMax() - anchorMin()) * pivot());
}

float SceneObject::WorldRotation() const {
  return localRotation() + (visualParent() ? visualParent()->WorldRotation() : 0);
}

void SceneObject::Refit() {
  MarkChanged();
  const Vector2 span = visualParent() ? visualParent()->size_ : Vector2{};
  const Vector2 size = span * (anchorMax() - anchorMin()) + sizeDelta();
  if (std::exchange(size_, size) == size) return;

  for (SceneObject* child : std::vector(children_)) child->Refit();
  Notify(&Component::OnRectChanged);
  if (visualParent()) visualParent()->Notify(&Component::OnChildrenChanged);
}

}  // namespace VostDigital
