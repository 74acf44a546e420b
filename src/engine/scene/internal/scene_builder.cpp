/*
 * Builds scene objects from expanded nodes in two passes. The first makes the whole tree with its
 * components and notes which node holds each component's values; the second reads those values,
 * looking up names among the objects that now exist. Should either pass throw, the top objects
 * made so far are destroyed and the error goes on to the caller.
 */
#include "engine/scene/internal/scene_builder.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/internal/name_scope.h"
#include "engine/scene/internal/placement_reader.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {
namespace {

// "BoxCollider2D#2" is a second component of that type.
std::unique_ptr<Component> MakeComponent(const SceneNode& entry) {
  const std::string name = entry.key.substr(0, entry.key.find('#'));
  const TypeInfo* type = TypeInfo::Find(name);
  auto made = type && type->IsA(Component::StaticType()) ? type->Create() : nullptr;
  // An unknown name, a type that is no component and an abstract one all end here.
  if (!made) entry.Fail(fmt::format("there is no component \"{}\"", name));
  return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

}  // namespace

std::vector<SceneObject*> SceneBuilder::Build(std::span<const SceneNode> objects,
                                              SceneObject* parent) {
  SceneBuilder builder;
  try {
    // Everything exists before any value is read, so that names may point forwards.
    for (const SceneNode& object : objects) builder.Make(object, parent, true);
    for (const Unread& unread : builder.unread_) builder.ReadValues(unread);
  } catch (...) {
    Service<SceneManager>().DestroyNow(builder.tops_);
    throw;
  }
  return builder.tops_;
}

void SceneBuilder::Make(const SceneNode& description, SceneObject* parent, bool top) {
  SceneObject& object = Service<SceneManager>().CreateDormant("Object", parent);
  // Noted at once, so that a failure further down can still destroy it.
  if (top) tops_.push_back(&object);
  object.setPlacement(ReadPlacement(description.Find("rect")));

  for (const SceneNode& entry : description.AsMap()) {
    if (entry.key == "name") {
      object.setName(entry.AsScalar());
    } else if (entry.key == "active") {
      object.SetActive(entry.AsBool());
    } else if (entry.key != "rect" && entry.key != "children" && entry.key != "slot") {
      // Any other key names a component. The pointer to its node stays valid because both passes
      // run while the caller's nodes are alive.
      unread_.push_back({&object.AddComponent(MakeComponent(entry)), &entry});
    }
  }
  if (const SceneNode* children = description.Find("children")) {
    for (const SceneNode& child : children->AsList()) Make(child, &object, false);
  }
}

void SceneBuilder::ReadValues(const Unread& unread) const {
  const NameScope scope(unread.component->sceneObject(), tops_);
  // `listeners` and ReadProperty take a void*, which for an object must come from an Object*.
  Object* instance = unread.component;
  const TypeInfo& type = instance->typeInfo();
  for (const SceneNode& entry : unread.values->AsMap()) {
    if (const Member* event = type.FindMember(entry.key, Member::Kind::Event)) {
      event->listeners(instance) = scope.ReadListeners(entry, *event);
    } else {
      type.ReadProperty(instance, entry, scope);
    }
  }
}

}  // namespace VostDigital
