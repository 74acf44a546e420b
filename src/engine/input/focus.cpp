/*
 * Decides which objects the keyboard focus can reach and in what order Tab visits them. Enabled
 * scopes sit in one shared list; the one drawn last limits what IsReachable accepts, and NextFocus
 * takes the first reachable stop in tree order. A scope must enter the list before it tests the
 * present selection, as that test depends on the frontmost scope.
 */
#include "engine/input/focus.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"
#include "engine/layout/layout.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {
namespace {

struct EnabledScopes : std::vector<FocusScope*> {};

// Sorts as objects are drawn: the place of the canvas, then the way down from it. Empty for an
// object that is under no enabled canvas.
std::vector<int> DrawingKey(const SceneObject& object) {
  // Each level adds an index, so sibling 2 below sibling 0 of the canvas at place 1 gets {1, 0,
  // 2}. Vectors compare element by element and a prefix is less, which puts a parent before its
  // children.
  if (const SceneObject* parent = object.visualParent()) {
    std::vector<int> key = DrawingKey(*parent);
    if (!key.empty()) key.push_back(object.siblingIndex());
    return key;
  }
  const std::vector<Canvas*> canvases = Canvas::BackToFront();
  const auto place = std::ranges::find(canvases, object.GetComponent<Canvas>());
  if (place == canvases.end()) return {};
  return {static_cast<int>(place - canvases.begin())};
}

bool IsTabStop(const SceneObject& object) {
  return std::ranges::any_of(HandlersOn<Focusable>(&object), &Focusable::CanTakeFocus) &&
         IsReachable(object);
}

}  // namespace

REFLECT(FocusScope) {
  REFLECT_FIELD(firstSelected);
  REFLECT_FIELD(onSubmit);
  REFLECT_FIELD(onCancel);
}

FocusScope* FocusScope::Frontmost() {
  const auto& scopes = Service<EnabledScopes>();
  const auto last = std::ranges::max_element(
      scopes, {}, [](const FocusScope* scope) { return DrawingKey(scope->sceneObject()); });
  return last == scopes.end() ? nullptr : *last;
}

void FocusScope::OnEnable() {
  Service<EnabledScopes>().push_back(this);
  auto& events = Service<EventSystem>();
  selectedBefore_ = nullptr;
  // This scope is in the list already, so when it is the frontmost one a selection outside it
  // fails the test, and is remembered and cleared.
  if (events.selected() && !IsReachable(*events.selected())) {
    selectedBefore_ = events.selected();
    events.SetSelected(nullptr);
  }
  StartRoutine(SelectFirst());
}

void FocusScope::OnDisable() {
  std::erase(Service<EnabledScopes>(), this);
  auto& events = Service<EventSystem>();
  if (!events.selected() || events.selected()->IsWithin(sceneObject())) {
    events.SetSelected(selectedBefore_);
  }
}

Routine FocusScope::SelectFirst() {
  co_await WaitForEndOfFrame();
  auto& events = Service<EventSystem>();
  // By now something else may be selected or another scope may lie in front, and then this one
  // must not take the focus.
  if (!events.selected() && Frontmost() == this) events.SetSelected(firstSelected);
}

bool IsReachable(const SceneObject& object) {
  const FocusScope* scope = FocusScope::Frontmost();
  if (!object.activeInHierarchy() || (scope && !object.IsWithin(scope->sceneObject())))
    return false;

  // What is scrolled out of sight can be reached if the view that it lies in can.
  const SceneObject* shown = &object;
  for (const SceneObject* above = &object; above; above = above->visualParent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->blocksRaycasts) return false;
    // From here on the mask stands for the hidden object: outer masks, the screen and coverage are
    // tested with it.
    if (above->GetComponent<Mask>() && !above->ContainsWorldPoint(shown->worldRect().center())) {
      shown = above;
    }
  }

  const Vector2 middle = shown->worldRect().center();
  const std::vector<int> key = DrawingKey(*shown);
  if (key.empty() || !Rect::Between({}, Service<Stage>().screenSize()).Contains(middle))
    return false;
  const SceneObject* front = FrontmostAt(middle);
  // A hit that is drawn earlier does not cover the object: {1, 0} is less than {1, 2}.
  return !front || front->IsWithin(*shown) || DrawingKey(*front) < key;
}

SceneObject* NextFocus(const SceneObject* from, bool backwards) {
  // IsReachable reads world rectangles, so pending layout has to be done first.
  Layout::ForceUpdate();
  std::vector<SceneObject*> order;
  for (SceneObject* root : Service<SceneManager>().roots()) {
    std::ranges::copy(root->Subtree(Inactive::Skip), std::back_inserter(order));
  }
  if (backwards) std::ranges::reverse(order);
  if (const auto place = std::ranges::find(order, from); place != order.end()) {
    // With A, B, C and `from` B the order becomes C, A, B, or A, C, B backwards. `from` comes
    // last, so it is the result when it is the only stop.
    std::ranges::rotate(order, place + 1);
  }
  const auto next = std::ranges::find_if(order, [](auto* object) { return IsTabStop(*object); });
  return next == order.end() ? nullptr : *next;
}

void ScrollIntoView(const SceneObject& object) {
  for (const SceneObject* above = object.visualParent(); above; above = above->visualParent()) {
    for (FocusViewport* viewport : HandlersOn<FocusViewport>(above)) viewport->Reveal(object);
  }
}

}  // namespace VostDigital
