#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflection/reflected.h"
#include "engine/scene/component.h"
#include "engine/values/affine.h"
#include "engine/values/rect.h"

class QQuickItem;

namespace VostDigital {

// Whether a search through parents or children looks at inactive objects too.
enum class Inactive { Skip, Include };

// A named rectangle in the scene's tree, with components. The scene manager owns it. It is deleted
// only between the steps of a frame, so a plain pointer is good until the caller returns or waits.
class SceneObject final : public Object {
  REFLECTED(SceneObject, Object)

 public:
  ~SceneObject() override;

  // Active, 100 by 100, at the centre of `parent` or at the top of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // Copies the subtree, with "(Clone)" after the name. References and scene listeners that point
  // into it are re-aimed at the copy; listeners added at run time are not copied.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  // At the end of the frame, with everything below it.
  void Destroy();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string path() const override;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // For an object at the top of the tree.
  void SurviveSceneLoads() { survivesLoads_ = true; }
  bool isInActiveScene() const { return parent_ ? parent_->isInActiveScene() : !survivesLoads_; }

  // --- The tree. Later siblings are drawn over earlier ones.

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Also true of `ancestor` itself.
  bool IsWithin(const SceneObject& ancestor) const;
  // Makes it the last child. Its anchors, position and scale stay as they are.
  void SetParent(SceneObject* parent);
  // The same, but it stays where and as it is on screen.
  void SetParentKeepingPlace(SceneObject* parent);
  int siblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // This object and those below it, parents first.
  std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Include);

  // --- Components. T is a component type or any interface.

  // On an active object it wakes before this returns.
  Component& AddComponent(std::unique_ptr<Component> component);
  template <std::derived_from<Component> T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> all;
    Collect(all, std::nullopt);
    return all;
  }

  // These three begin with this object's own components, whether it is active or not. Going down,
  // Inactive::Skip passes over children that are switched off.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }

  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    T* found = GetComponent<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    Collect(all, inactive);
    return all;
  }

  // --- The rectangle; y grows upwards.
  //
  // The anchors are fractions of the parent's rectangle. The size is the span between them plus
  // sizeDelta. The pivot, a fraction of the own rectangle, is the origin of local coordinates and
  // lies anchoredPosition away from the same fraction of the anchors' span.

  Vector2 anchorMin() const { return placement_.anchorMin; }
  Vector2 anchorMax() const { return placement_.anchorMax; }
  Vector2 pivot() const { return placement_.pivot; }
  Vector2 anchoredPosition() const { return placement_.anchoredPosition; }
  Vector2 sizeDelta() const { return placement_.sizeDelta; }
  Vector2 localScale() const { return placement_.localScale; }
  // Degrees, counter-clockwise.
  float localRotation() const { return placement_.localRotation; }
  void setAnchorMin(Vector2 value) { Change(placement_.anchorMin, value); }
  void setAnchorMax(Vector2 value) { Change(placement_.anchorMax, value); }
  void setPivot(Vector2 value) { Change(placement_.pivot, value); }
  void setAnchoredPosition(Vector2 value) { Change(placement_.anchoredPosition, value); }
  void setSizeDelta(Vector2 value) { Change(placement_.sizeDelta, value); }
  void setLocalScale(Vector2 value) { Change(placement_.localScale, value); }
  void setLocalRotation(float value) { Change(placement_.localRotation, value); }

  // All of the above at once.
  struct Placement {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 anchoredPosition, sizeDelta{100, 100}, localScale{1, 1};
    float localRotation = 0;

    static Placement FillParent() { return {.anchorMin{}, .anchorMax{1, 1}, .sizeDelta{}}; }
    bool operator==(const Placement&) const = default;
  };
  const Placement& placement() const { return placement_; }
  void setPlacement(const Placement& value) { Change(placement_, value); }

  Vector2 size() const { return size_; }
  // Keeps the anchors.
  void SetSize(Axis axis, float size);
  // In local coordinates.
  Rect rect() const { return Rect::Between(-size_ * pivot(), size_ - size_ * pivot()); }

  // Where the pivot is in the parent's coordinates.
  Vector2 localPosition() const { return AnchorPoint() + anchoredPosition(); }
  void setLocalPosition(Vector2 value) { setAnchoredPosition(value - AnchorPoint()); }

  // World coordinates are the screen's: pixels from its bottom-left corner.
  Affine localToWorld() const;
  Vector2 position() const { return localToWorld().origin; }
  void setPosition(Vector2 value);
  Vector2 lossyScale() const;
  // The upright box around the rectangle.
  Rect worldRect() const;
  // None when the object is scaled to nothing.
  std::optional<Vector2> WorldToLocal(Vector2 point) const { return localToWorld().Unmap(point); }
  bool ContainsWorldPoint(Vector2 point) const;

  // --- For drawing.

  // A screen root, which a canvas makes of its object, takes no size or place from its parent.
  bool isScreenRoot() const { return screenRoot_; }
  void setScreenRoot(bool value) { Change(screenRoot_, value); }
  // The parent that it is placed in and drawn in.
  SceneObject* visualParent() const { return screenRoot_ ? nullptr : parent_; }
  // Has it drawn again at the end of the frame.
  void MarkChanged();

 private:
  friend class Component;
  friend class SceneManager;
  friend class Stage;

  explicit SceneObject(std::string name);

  bool IsSearched(Inactive inactive) const { return activeSelf_ || inactive == Inactive::Include; }

  template <class T>
  void Collect(std::vector<T*>& all, std::optional<Inactive> below) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    if (!below) return;
    for (const SceneObject* child : children_) {
      if (child->IsSearched(*below)) child->Collect(all, below);
    }
  }

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Refit();
  }

  static void FollowActivity(std::span<SceneObject* const> objects);
  void UpdateActivity(std::vector<Component*>& affected);
  void Notify(void (Component::*notice)()) const;
  std::vector<SceneObject*>& siblings() const;
  void Attach(SceneObject* parent);
  void Detach();
  Vector2 AnchorPoint() const;
  float WorldRotation() const;
  void Refit();

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Placement placement_;
  Vector2 size_ = placement_.sizeDelta;
  // Rises from each sibling to the next.
  int drawingOrder_ = 0;
  bool activeSelf_ = true, activeInHierarchy_ = false, survivesLoads_ = false;
  // Kept inactive whatever its flag says: while it is being built, and once it is being destroyed.
  bool dormant_ = true;
  bool screenRoot_ = false, changed_ = false;

  // Made when the object is first drawn. It outlives the components, whose items lie in it.
  std::unique_ptr<QQuickItem> item_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace VostDigital
