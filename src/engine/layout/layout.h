#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

// The room that something wants along one axis. A negative value leaves that part to others.
struct Extent {
  float min = -1, preferred = -1;
  // Its share of whatever is left over.
  float flexible = -1;
};

// A component that knows how much room its object wants. Heights are asked once the width is set.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual Extent Measure(Axis axis) = 0;
};

// A component that sets its own object's rectangle or, if it is a LayoutGroup, its children's.
class LayoutController : public Component {
  REFLECTED(LayoutController, Component)

 public:
  virtual void Arrange(Axis axis) = 0;

 protected:
  void MarkDirty();
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
  void OnParentChanged() override { MarkDirty(); }
};

// Arranges what has changed, twice in a frame: before its end, and again before it is drawn.
class Layout {
 public:
  Layout();

  static void MarkDirty(SceneObject& object);
  // Does now what the frame would do later.
  static void ForceUpdate();
  // What all the object's sources want together, without negative values. A LayoutElement overrides
  // the others.
  static Extent Measure(const SceneObject& object, Axis axis);
  // Changes whenever a measure may have changed.
  static std::uint64_t generation();

 private:
  void Update();
  void ArrangeRoot(SceneObject& root);
  static void Arrange(SceneObject& object, Axis axis);

  std::vector<Ref<SceneObject>> dirty_;
  const SceneObject* arranging_ = nullptr;
  std::uint64_t generation_ = 1;
};

}  // namespace VostDigital
