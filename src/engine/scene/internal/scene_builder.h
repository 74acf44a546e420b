#pragma once

#include <span>
#include <vector>

#include "engine/reflection/scene_node.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

// Makes scene objects from an expanded scene file.
class SceneBuilder {
 public:
  // Gives the top objects, dormant. Throws SceneError, and then leaves nothing behind.
  static std::vector<SceneObject*> Build(std::span<const SceneNode> objects, SceneObject* parent);

 private:
  struct Unread {
    Component* component;
    const SceneNode* values;
  };

  void Make(const SceneNode& description, SceneObject* parent, bool top);
  void ReadValues(const Unread& unread) const;

  std::vector<SceneObject*> tops_;
  std::vector<Unread> unread_;
};

}  // namespace VostDigital
