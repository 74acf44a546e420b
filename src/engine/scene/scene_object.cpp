/*
 * Keeps the scene tree and works out which objects are active in it. Attach and Detach are the
 * basic moves, and creation, reparenting and destruction are built on them. A change of activity
 * goes through FollowActivity, which first updates the flags of the whole subtree and only then
 * calls components, so that their code sees a finished state. Visible changes are reported to the
 * scene manager through MarkChanged.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <QQuickItem>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {

// Each property names its setter, and the setters go through Change, so a value written by
// reflection refits the rectangle too.
REFLECT(SceneObject) {
  REFLECT_PROPERTY(anchorMin, setAnchorMin);
  REFLECT_PROPERTY(anchorMax, setAnchorMax);
  REFLECT_PROPERTY(pivot, setPivot);
  REFLECT_PROPERTY(anchoredPosition, setAnchoredPosition);
  REFLECT_PROPERTY(sizeDelta, setSizeDelta);
  REFLECT_PROPERTY(localScale, setLocalScale);
  REFLECT_PROPERTY(localRotation, setLocalRotation);
  REFLECT_OPERATION(SetActive);
  REFLECT_OPERATION(SetAsFirstSibling);
  REFLECT_OPERATION(SetAsLastSibling);
  REFLECT_OPERATION(Destroy);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Defined here because deleting item_ needs the full QQuickItem type, which the header only
// declares.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto& scenes = Service<SceneManager>();
  SceneObject& object = scenes.CreateDormant(std::move(name), parent);
  SceneManager::Launch({&object});
  return object;
}

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
  auto& scenes = Service<SceneManager>();
  // Listed before any copy is made, so a copy placed inside the original is not copied in turn.
  // The cast is only for Subtree, which is not const.
  const std::vector<SceneObject*> originals = const_cast<SceneObject*>(this)->Subtree();

  // Everything exists before any state is copied, so that references find their new targets.
  CopyMap copies;
  for (const SceneObject* original : originals) {
    // Subtree lists parents first, so the copy of the parent is already in the map.
    auto* above = original == this ? parent : static_cast<SceneObject*>(copies[original->parent_]);
    SceneObject& copy = scenes.CreateDormant(original->name_, above);
    copy.activeSelf_ = original->activeSelf_;
    copy.setPlacement(original->placement_);
    copies[original] = &copy;
    for (const auto& component : original->components_) {
      auto* made = static_cast<Component*>(component->typeInfo().Create().release());
      copies[component.get()] = &copy.AddComponent(std::unique_ptr<Component>(made));
    }
  }
  for (const SceneObject* original : originals) {
    for (const auto& component : original->components_) {
      const Object* from = component.get();
      from->typeInfo().CopyState(from, copies[from], copies);
    }
  }

  auto& copy = static_cast<SceneObject&>(*copies[this]);
  // Only the top copy is renamed: "Chip" becomes "Chip(Clone)", while the objects below keep their
  // names.
  copy.name_ += "(Clone)";
  SceneManager::Launch({&copy});
  return copy;
}

void SceneObject::Destroy() { Service<SceneManager>().DestroyLater(*this); }

std::string SceneObject::path() const { return parent_ ? parent_->path() + '/' + name_ : name_; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  // Under an inactive parent no component is affected, but the call still tells the parent that
  // its children changed.
  FollowActivity(std::array{this});
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // Checked before Detach, so the tree is unchanged when this throws.
  if (parent && parent->IsWithin(*this)) {
    throw std::invalid_argument("An object cannot be put inside itself.");
  }
  // Detach finds the sibling list through parent_, so it must run before Attach replaces that. It
  // tells the old parent; FollowActivity below tells the new one.
  Detach();
  Attach(parent);
  // Below a parent, the root decides whether the object survives. One moved to the top has to be
  // marked again.
  survivesLoads_ = false;
  FollowActivity(std::array{this});
  for (const SceneObject* moved : Subtree(Inactive::Skip)) {
    moved->Notify(&Component::OnParentChanged);
  }
}

int SceneObject::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& all = siblings();
  std::erase(all, this);
  // The object is already out of the list when the index is clamped. With A, B, C, moving A to 5
  // leaves two, so 5 becomes 2 and the order is B, C, A. A negative index puts it first.
  all.insert(all.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(all)), this);
  for (int order = 0; SceneObject * sibling : all) {
    // Only siblings whose number differs are drawn again: moving B last in A, B, C changes C from
    // 2 to 1 and B from 1 to 2, and leaves A alone.
    if (std::exchange(sibling->drawingOrder_, order) != order) sibling->MarkChanged();
    ++order;
  }
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

// Walks depth first with a stack. Children are pushed in reverse so that the first comes off
// first: A with children B and C, and D under B, gives A, B, D, C. The object itself is listed
// even when it is switched off.
std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
  std::vector<SceneObject*> all, pending{this};
  while (!pending.empty()) {
    const auto& children = all.emplace_back(pending.back())->children_;
    pending.pop_back();
    std::copy_if(children.rbegin(), children.rend(), std::back_inserter(pending),
                 [inactive](const SceneObject* child) { return child->IsSearched(inactive); });
  }
  return all;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner is set before Wake, so the component's own code can use its object. Wake may add
  // more components; `added` stays good because it refers to the component, not to its slot in the
  // vector.
  added.object_ = this;
  added.Wake();
  added.FollowActivity();
  return added;
}

void SceneObject::MarkChanged() {
  // An inactive object that was never drawn has nothing to update. One that has an item is still
  // noted, so that its drawing can follow when it is switched off.
  if (!activeInHierarchy_ && !item_) return;
  if (!std::exchange(changed_, true)) Service<SceneManager>().NoteChanged(*this);
}

void SceneObject::FollowActivity(std::span<SceneObject* const> objects) {
  std::vector<Component*> affected;
  for (SceneObject* object : objects) object->UpdateActivity(affected);
  // All wake before any is enabled, so a component being enabled finds the others in the group
  // already awake.
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) {
    component->FollowActivity();
    // One that was disabled already may have been given routines since.
    if (!component->object_->activeInHierarchy_) component->StopAllRoutines();
  }
  for (const SceneObject* object : objects) {
    if (object->parent_) object->parent_->Notify(&Component::OnChildrenChanged);
  }
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this flag, so when it stays the same nothing below can change and the walk
  // ends. It is set before the recursion because each child reads it from its parent.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  MarkChanged();
  for (const auto& component : components_) affected.push_back(component.get());
  for (SceneObject* child : children_) child->UpdateActivity(affected);
}

void SceneObject::Notify(void (Component::*notice)()) const {
  // By index: a component may add another.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (component->live_) Log::Guard([&] { (component->*notice)(); }, component);
  }
}

std::vector<SceneObject*>& SceneObject::siblings() const {
  return parent_ ? parent_->children_ : Service<SceneManager>().roots_;
}

void SceneObject::Attach(SceneObject* parent) {
  parent_ = parent;
  auto& all = siblings();
  // One more than the last sibling keeps the numbers rising even where a removed sibling left a
  // gap: after 0 and 2 comes 3.
  drawingOrder_ = all.empty() ? 0 : all.back()->drawingOrder_ + 1;
  all.push_back(this);
  Refit();
}

// Leaves parent_ as it was, so the caller must go on to attach the object elsewhere or delete it.
void SceneObject::Detach() {
  std::erase(siblings(), this);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

}  // namespace VostDigital
