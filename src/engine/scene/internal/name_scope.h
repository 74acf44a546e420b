#pragma once

#include <string_view>
#include <vector>

#include "engine/reflection/type_info.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

// What the names in a scene file mean to one object: the nearest object of that name, looking
// first below the object itself, then below its parent, and so on.
class NameScope final : public SceneReferences {
 public:
  // `tops` are the file's top objects; outside them, only the top objects that survive scene loads
  // are seen.
  NameScope(SceneObject& from, const std::vector<SceneObject*>& tops) : from_(from), tops_(tops) {}

  Object* Resolve(const SceneNode& node, const TypeInfo& type) const override;
  std::vector<SceneListener> ReadListeners(const SceneNode& node, const Member& event) const;

 private:
  // The object that "Path" names and its components, or the components that "Path@Type" names.
  std::vector<Object*> Candidates(std::string_view reference, const SceneNode& at) const;
  SceneObject& FindObject(std::string_view path, const SceneNode& at) const;
  SceneObject* FindNearest(std::string_view name, const SceneNode& at) const;
  SceneListener ReadListener(const SceneNode& node, const Member& event) const;

  SceneObject& from_;
  const std::vector<SceneObject*>& tops_;
};

}  // namespace VostDigital
