/*
 * Resolves the names written in a scene file to objects, components and operations, as seen from
 * one object. A reference is split at '@' into a path and a type, and the path at its slashes; its
 * first name is looked up outwards from that object, and the later ones below what was found.
 * ReadListener adds a last step: it takes the text after the last dot as an operation and picks
 * the member of that name whose argument fits. A name that is not found fails at the node that
 * wrote it.
 */
#include "engine/scene/internal/name_scope.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {
namespace {

// The least deep object of that name among `level` and below, not looking into `searched`.
SceneObject* FindShallowest(std::vector<SceneObject*> level, std::string_view name,
                            const SceneObject* searched, const SceneNode& at) {
  // Goes level by level, so a name may occur more than once as long as the shallowest level that
  // has it has it once.
  while (!level.empty()) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> below;
    for (SceneObject* object : level) {
      if (object == searched) continue;
      if (object->name() == name && std::exchange(found, object)) {
        at.Fail(fmt::format("more than one object is named \"{}\"; give a path", name));
      }
      below.insert(below.end(), object->children().begin(), object->children().end());
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

std::vector<const Member*> Callables(const Object& object, std::string_view name) {
  std::vector<const Member*> found;
  // members() also lists base members that a derived one hides, so one name can give several
  // entries with different argument types.
  for (const Member* member : object.typeInfo().members()) {
    if (member->name == name && member->call) found.push_back(member);
  }
  return found;
}

}  // namespace

Object* NameScope::Resolve(const SceneNode& node, const TypeInfo& type) const {
  for (Object* candidate : Candidates(node.AsScalar(), node)) {
    if (candidate->typeInfo().IsA(type)) return candidate;
  }
  node.Fail(fmt::format("\"{}\" has no {}", node.text, type.name()));
}

std::vector<SceneListener> NameScope::ReadListeners(const SceneNode& node,
                                                    const Member& event) const {
  if (node.isScalar() || node.isMap()) return {ReadListener(node, event)};
  std::vector<SceneListener> listeners;
  for (const SceneNode& item : node.items) listeners.push_back(ReadListener(item, event));
  return listeners;
}

std::vector<Object*> NameScope::Candidates(std::string_view reference, const SceneNode& at) const {
  const std::size_t mark = reference.find('@');
  SceneObject& object = FindObject(reference.substr(0, mark), at);
  std::vector<Object*> candidates = object.GetComponents<Object>();
  if (mark == std::string_view::npos) {
    // The object comes first, so a reference that accepts either gets the object rather than a
    // component.
    candidates.insert(candidates.begin(), &object);
    return candidates;
  }

  const std::string_view typeName = reference.substr(mark + 1);
  const TypeInfo* type = TypeInfo::Find(typeName);
  // An unknown type name clears the list too and ends in the same error as a missing component.
  std::erase_if(candidates, [type](Object* c) { return !type || !c->typeInfo().IsA(*type); });
  if (candidates.empty()) at.Fail(fmt::format("\"{}\" has no {}", object.name(), typeName));
  return candidates;
}

SceneObject& NameScope::FindObject(std::string_view path, const SceneNode& at) const {
  const std::size_t slash = path.rfind('/');
  SceneObject* found = nullptr;
  if (slash == std::string_view::npos) {
    found = path == "self" ? &from_ : FindNearest(path, at);
  } else {
    // "A/B/C" finds A/B first, then C at any depth below it, not just among its children.
    const SceneObject& above = FindObject(path.substr(0, slash), at);
    found = FindShallowest(above.children(), path.substr(slash + 1), nullptr, at);
  }
  if (!found) at.Fail(fmt::format("there is no object \"{}\"", path));
  return *found;
}

SceneObject* NameScope::FindNearest(std::string_view name, const SceneNode& at) const {
  const SceneObject* searched = nullptr;
  // The starting object must lie at or below one of tops_, because only a match or reaching a top
  // ends the climb. Each round skips the subtree that the last one searched.
  for (SceneObject* scope = &from_;; scope = scope->parent()) {
    if (SceneObject* found = FindShallowest({scope}, name, searched, at)) return found;
    searched = scope;
    if (std::ranges::find(tops_, scope) != tops_.end()) break;
  }
  if (SceneObject* found = FindShallowest(tops_, name, searched, at)) return found;

  for (SceneObject* root : Service<SceneManager>().roots()) {
    if (!root->isInActiveScene() && root->name() == name) return root;
  }
  return nullptr;
}

SceneListener NameScope::ReadListener(const SceneNode& node, const Member& event) const {
  if (node.isMap() && node.items.size() != 1) node.Fail("write several listeners as a list");
  const SceneNode* argument = node.isMap() ? &node.items.front() : nullptr;
  const std::string_view call = argument ? argument->key : node.AsScalar();
  const std::size_t dot = call.rfind('.');
  if (dot == std::string_view::npos) node.Fail("a listener is written as Object.Operation");
  const std::string_view reference = call.substr(0, dot), name = call.substr(dot + 1);

  std::vector<Object*> targets = Candidates(reference, node);
  std::erase_if(targets, [name](const Object* target) { return Callables(*target, name).empty(); });
  if (targets.empty()) node.Fail(fmt::format("\"{}\" has no operation \"{}\"", reference, name));
  if (targets.size() > 1) {
    node.Fail(
        fmt::format("several components have \"{}\"; write {}@Type.{}", name, reference, name));
  }

  const Member* plain = nullptr;
  std::exception_ptr misfit;
  // A written argument goes to the first member that can read it: for 3, a member that wants a
  // name may fail and a later one that wants a number succeed. Without an argument, a member that
  // takes the event's own value wins over one that takes nothing.
  for (const Member* member : Callables(*targets.front(), name)) {
    if (!member->family) {
      plain = member;
    } else if (argument) {
      try {
        return {targets.front(), &member->call, member->read(*argument, *this)};
      } catch (const SceneError&) {
        misfit = std::current_exception();
      }
    } else if (member->family == event.family) {
      return {targets.front(), &member->call};
    }
  }
  if (misfit) std::rethrow_exception(misfit);
  if (argument) node.Fail(fmt::format("\"{}\" takes no argument", name));
  if (!plain) node.Fail(fmt::format("\"{}\" needs an argument that {} lacks", name, event.name));
  return {targets.front(), &plain->call};
}

}  // namespace VostDigital
