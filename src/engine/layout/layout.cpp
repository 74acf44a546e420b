#include "engine/layout/layout.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {
namespace {

// The object whose arrangement takes `object` in.
SceneObject& LayoutRootOf(SceneObject& object) {
  SceneObject* root = &object;
  while (root->visualParent() && !LayoutElement::IsIgnored(*root)) {
    const auto* group = root->parent()->GetComponent<LayoutGroup>();
    if (!group || !group->enabled()) break;
    root = root->parent();
  }
  return *root;
}

}  // namespace

REFLECT(LayoutController) {}

void LayoutController::MarkDirty() { Layout::MarkDirty(sceneObject()); }

Layout::Layout() {
  Service<FrameLoop>().On(FrameLoop::Phase::Layout, [this] { Update(); });
}

void Layout::MarkDirty(SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  auto& layout = Service<Layout>();
  // An arrangement's own effects are no reason to repeat it.
  if (layout.arranging_ && layout.arranging_ == &LayoutRootOf(object)) return;
  if (!layout.arranging_) ++layout.generation_;
  if (!layout.dirty_.empty() && layout.dirty_.back() == &object) return;
  layout.dirty_.emplace_back(&object);
  Service<FrameLoop>().RequestFrame();
}

void Layout::ForceUpdate() { Service<Layout>().Update(); }

Extent Layout::Measure(const SceneObject& object, Axis axis) {
  Extent total{0, 0, 0}, stated;
  for (Component* component : object.GetComponents<Component>()) {
    auto* source = component->enabled() ? dynamic_cast<LayoutSource*>(component) : nullptr;
    if (!source) continue;
    const Extent extent = source->Measure(axis);
    Extent& into = dynamic_cast<LayoutElement*>(component) ? stated : total;
    into = {std::max(into.min, extent.min), std::max(into.preferred, extent.preferred),
            std::max(into.flexible, extent.flexible)};
  }
  for (const auto part : {&Extent::min, &Extent::preferred, &Extent::flexible}) {
    if (stated.*part >= 0) total.*part = stated.*part;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

std::uint64_t Layout::generation() { return Service<Layout>().generation_; }

void Layout::Update() {
  if (arranging_) return;

  // Arranging one root resizes the roots nested in it, which take their turn in the next round.
  constexpr int kMostRounds = 32;
  for (int round = 0; round < kMostRounds && !dirty_.empty(); ++round) {
    std::unordered_set<const SceneObject*> done;
    for (SceneObject* object : std::exchange(dirty_, {})) {
      if (!object || !object->activeInHierarchy()) continue;
      SceneObject& root = LayoutRootOf(*object);
      if (done.insert(&root).second) ArrangeRoot(root);
    }
  }
}

void Layout::ArrangeRoot(SceneObject& root) {
  arranging_ = &root;
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    ++generation_;
    Log::Guard([&] { Arrange(root, axis); }, &root);
  }
  arranging_ = nullptr;
}

void Layout::Arrange(SceneObject& object, Axis axis) {
  LayoutGroup* group = nullptr;
  for (LayoutController* controller : object.GetComponents<LayoutController>()) {
    if (!controller->enabled()) continue;
    if (auto* found = dynamic_cast<LayoutGroup*>(controller)) {
      group = found;
    } else {
      controller->Arrange(axis);
    }
  }
  if (!group) return;
  group->Arrange(axis);
  for (SceneObject* child : group->ArrangedChildren()) Arrange(*child, axis);
}

}  // namespace VostDigital
