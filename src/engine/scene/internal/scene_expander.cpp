/*
 * Rewrites a scene or widget description into plain objects by filling in `$` values, merging `<<`
 * bases and replacing each `use` with the widget it names. Values are substituted before widgets
 * are written out, so the arguments in `with` and the test in `when` are already final when they
 * are needed. Expander repeats both steps for each widget, then lays the using object's changes
 * over the result. Nodes from the library are copied before they are altered.
 */
#include "engine/scene/internal/scene_expander.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace VostDigital {
namespace {

using Kind = SceneNode::Kind;

std::optional<SceneNode> Take(SceneNode& map, std::string_view key) {
  SceneNode* entry = map.Find(key);
  if (!entry) return std::nullopt;
  SceneNode taken = std::move(*entry);
  // Erasing shifts the later entries, so pointers into the map's items taken before this call no
  // longer hold.
  map.items.erase(map.items.begin() + (entry - map.items.data()));
  return taken;
}

// Maps are merged key by key; anything else is replaced.
void Merge(SceneNode& base, SceneNode over) {
  if (!base.isMap() || !over.isMap()) {
    // The key is the entry's place in its parent and must stay that of the base.
    over.key = std::move(base.key);
    base = std::move(over);
    return;
  }
  // {a: 1, b: 2} under {b: 3, c: 4} gives {a: 1, b: 3, c: 4}.
  for (SceneNode& entry : over.items) {
    if (SceneNode* existing = base.Find(entry.key)) {
      Merge(*existing, std::move(entry));
    } else {
      base.items.push_back(std::move(entry));
    }
  }
}

SceneNode* FindObject(SceneNode& object, std::string_view name) {
  if (const SceneNode* own = object.Find("name"); own && own->text == name) return &object;
  if (SceneNode* children = object.Find("children")) {
    for (SceneNode& child : children->items) {
      if (SceneNode* found = FindObject(child, name)) return found;
    }
  }
  return nullptr;
}

SceneNode& RequireObject(SceneNode& widget, const std::string& name, const SceneNode& at) {
  SceneNode* found = FindObject(widget, name);
  if (!found) at.Fail(fmt::format("the widget has no object \"{}\"", name));
  return *found;
}

// Children are added, inside the object that `slot` names if there is one; the rest is merged.
void Override(SceneNode& object, SceneNode over) {
  // Taken out first, because Merge would replace the whole list of children.
  if (auto added = Take(over, "children")) {
    const SceneNode* slot = object.Find("slot");
    SceneNode& parent = slot ? RequireObject(object, slot->AsScalar(), *slot) : object;
    if (SceneNode* children = parent.Find("children")) {
      children->kind = Kind::List;
      std::ranges::move(added->items, std::back_inserter(children->items));
    } else {
      parent.items.push_back(std::move(*added));
    }
  }
  if (!over.AsMap().empty()) Merge(object, std::move(over));
}

bool IsLeftOut(const SceneNode& object) {
  const SceneNode* when = object.Find("when");
  return when && when->items.empty() && (when->text.empty() || when->text == "false");
}

class Expander {
 public:
  explicit Expander(SceneLibrary& library) : library_(library) {}

  SceneNode Objects(SceneNode objects) {
    objects.AsList();
    Substitute(objects, {});
    for (SceneNode& object : objects.items) WriteOutWidgets(object);
    return objects;
  }

  SceneNode Widget(SceneNode widget, const SceneNode& arguments) {
    if (!widget.isMap()) widget.Fail("a widget is one object");
    SceneNode parameters = Take(widget, "params").value_or(SceneNode{.kind = Kind::Map});
    // Defaults are filled from the theme alone and cannot refer to other parameters.
    Substitute(parameters, {});
    for (const SceneNode& argument : arguments.AsMap()) {
      SceneNode* parameter = parameters.Find(argument.key);
      if (!parameter)
        argument.Fail(fmt::format("the widget has no parameter \"{}\"", argument.key));
      *parameter = argument;
    }
    Substitute(widget, parameters);
    WriteOutWidgets(widget);
    return widget;
  }

 private:
  // Widgets and theme values can name one another in a circle, or multiply without end.
  class Descent {
   public:
    Descent(Expander& expander, const SceneNode& at) : expander_(expander) {
      // Depth catches circles; the running total, which never goes down, catches wide growth: six
      // nested levels of widgets that each use the next ten times stay shallow but come to over a
      // million expansions.
      if (++expander.depth_ > 32) at.Fail("this is defined in terms of itself");
      if (++expander.expansions_ > 200'000) at.Fail("the scene is too large");
    }
    ~Descent() { --expander_.depth_; }

   private:
    Expander& expander_;
  };

  void Substitute(SceneNode& node, const SceneNode& parameters) {
    // Only an unquoted scalar that starts with `$` is replaced, and as a whole, so the value put
    // in its place can be a map or a list.
    if (node.isScalar() && !node.quoted && node.text.starts_with('$')) {
      SceneNode value = Lookup(node, parameters);
      value.key = std::move(node.key);
      node = std::move(value);
      return;
    }
    // Items come first, so that `<<: $style` is already replaced by its map when it is merged. The
    // node's own keys win over the base: {<<: {size: 10, bold: true}, size: 12} gives size 12 and
    // bold true.
    for (SceneNode& item : node.items) Substitute(item, parameters);
    if (auto base = Take(node, "<<")) {
      base->AsMap();
      base->key = node.key;
      Merge(*base, std::move(node));
      node = std::move(*base);
    }
  }

  SceneNode Lookup(const SceneNode& use, const SceneNode& parameters) {
    std::string_view path = std::string_view(use.text).substr(1);
    // The first part of the path alone decides the source: a parameter hides a theme value of the
    // same name, even if the rest of the path is missing from it.
    const bool isParameter = parameters.Find(path.substr(0, path.find('.'))) != nullptr;
    const SceneNode* found = isParameter ? &parameters : &library_.File("theme");
    while (found && !path.empty()) {
      const std::size_t dot = std::min(path.find('.'), path.size());
      found = found->Find(path.substr(0, dot));
      path.remove_prefix(std::min(dot + 1, path.size()));
    }
    if (!found) use.Fail(fmt::format("{} is neither a parameter nor in the theme", use.text));

    SceneNode value = *found;
    // A parameter's value was already substituted before it got here, so only theme values need
    // it.
    if (!isParameter) {
      const Descent descent(*this, use);
      Substitute(value, {});
    }
    return value;
  }

  void WriteOutWidgets(SceneNode& object) {
    object.AsMap();
    if (SceneNode* children = object.Find("children")) {
      children->AsList();
      // Dropped before they are expanded, which lets a widget use itself as long as `when` ends
      // the nesting.
      std::erase_if(children->items, IsLeftOut);
      for (SceneNode& child : children->items) WriteOutWidgets(child);
    }
    Take(object, "when");
    const auto use = Take(object, "use");
    if (!use) return;

    const Descent descent(*this, *use);
    SceneNode widget = Widget(WidgetFile(*use), Take(object, "with").value_or(SceneNode{}));
    SceneNode changes = Take(object, "set").value_or(SceneNode{});
    changes.AsMap();
    for (SceneNode& change : changes.items) {
      SceneNode& target = RequireObject(widget, change.key, change);
      WriteOutWidgets(change);
      Override(target, std::move(change));
    }
    // After `set`, so that what the object itself writes wins over a `set` of the widget's top
    // object.
    Override(widget, std::move(object));
    object = std::move(widget);
  }

  const SceneNode& WidgetFile(const SceneNode& use) {
    try {
      return library_.File(use.AsScalar());
    } catch (const SceneError& error) {
      use.Fail(error.what());
    }
  }

  SceneLibrary& library_;
  int depth_ = 0, expansions_ = 0;
};

}  // namespace

SceneNode ExpandScene(const SceneNode& objects, SceneLibrary& library) {
  return Expander(library).Objects(objects);
}

SceneNode ExpandWidget(const SceneNode& widget, SceneLibrary& library) {
  return Expander(library).Widget(widget, {});
}

}  // namespace VostDigital
