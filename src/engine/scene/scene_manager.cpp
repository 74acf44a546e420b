/*
 * Drives scenes and components through the phases of the frame loop. Requests made at any time
 * only add to a list (loads_, unstarted_, doomed_) and ask for a frame; the matching Run method
 * empties that list in its phase. New objects are built dormant and woken together by Launch, and
 * DestroyNow goes the opposite way: it makes them dormant, retires their components and then
 * deletes them.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/internal/scene_builder.h"
#include "engine/scene/scene_library.h"

namespace VostDigital {

SceneManager::SceneManager() {
  using enum FrameLoop::Phase;
  auto& loop = Service<FrameLoop>();
  loop.On(Load, [this] { RunLoads(); });
  loop.On(Start, [this] { RunStarts(); });
  loop.On(Update, [this] { RunUpdates(&Component::Update); });
  loop.On(LateUpdate, [this] { RunUpdates(&Component::LateUpdate); });
  loop.On(Destroy, [this] { RunDestructions(); });
  loop.On(Shutdown, [this] {
    // The scene goes before the survivors, on which it may depend.
    std::vector<SceneObject*> scene = roots_;
    std::erase_if(scene, [](const SceneObject* root) { return root->survivesLoads_; });
    DestroyNow(scene);
    while (!roots_.empty()) DestroyNow({roots_.back()});
  });
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string name) {
  Service<FrameLoop>().RequestFrame();
  // The caller and the queue share one SceneLoad, so RunLoads can report through the caller's
  // read-only pointer.
  return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name)}));
}

void SceneManager::LoadScene(const std::string& name) {
  // Picked before the build, because Build adds the new objects to roots_ as well.
  std::vector<SceneObject*> old = roots_;
  std::erase_if(old, [](const SceneObject* root) { return root->survivesLoads_; });

  // Build comes before any destruction, so a scene that throws here leaves the old one running.
  // The new objects stay dormant until Launch, after the old ones are gone.
  const auto objects = SceneBuilder::Build(Service<SceneLibrary>().Scene(name).items, nullptr);
  DestroyNow(std::move(old));
  activeSceneName_ = name;
  Launch(objects);
  sceneLoaded.Invoke(name);
}

SceneObject& SceneManager::Instantiate(const std::string& widget, SceneObject* parent) {
  const auto objects = SceneBuilder::Build({&Service<SceneLibrary>().Widget(widget), 1}, parent);
  Launch(objects);
  return *objects.front();
}

void SceneManager::NotifyApplicationPause(bool paused) {
  for (Component* component : FindComponents<Component>()) {
    // An earlier component's handler may have disabled this one after the list was made.
    if (component->live_) Log::Guard([&] { component->OnApplicationPause(paused); }, component);
  }
}

SceneObject& SceneManager::CreateDormant(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  objects_.emplace(object, object);
  object->Attach(parent);
  return *object;
}

void SceneManager::Launch(const std::vector<SceneObject*>& objects) {
  // The flags of the whole subtree are cleared first, since an object that is still dormant would
  // stay inactive under an active parent.
  for (SceneObject* top : objects) {
    for (SceneObject* object : top->Subtree()) object->dormant_ = false;
  }
  SceneObject::FollowActivity(objects);
}

void SceneManager::NoteEnabled(Component& component) {
  // A component switched off and on again before its start is listed twice here; RunStarts skips
  // the second entry. For updates, listed_ keeps it to one entry.
  if (!component.started_) unstarted_.emplace_back(&component);
  if (!std::exchange(component.listed_, true)) updated_.emplace_back(&component);
  Service<FrameLoop>().RequestFrame();
}

void SceneManager::NoteChanged(SceneObject& object) {
  changed_.emplace_back(&object);
  Service<FrameLoop>().RequestFrame();
}

void SceneManager::DestroyLater(Object& object) {
  doomed_.emplace_back(&object);
  Service<FrameLoop>().RequestFrame();
}

void SceneManager::RunLoads() {
  for (const auto& load : std::exchange(loads_, {})) {
    // Counts as failed until LoadScene returns, so an exception leaves the flag set. Requests made
    // during a load go into the emptied list and wait for the next Load phase.
    load->isDone = load->failed = true;
    Log::Guard([&] {
      LoadScene(load->sceneName);
      load->failed = false;
    });
    Service<FrameLoop>().RequestFrame();
  }
}

void SceneManager::RunStarts() {
  // Start may enable further components, and the outer loop starts those in the same phase.
  while (!unstarted_.empty()) {
    for (Component* component : std::exchange(unstarted_, {})) {
      // live_ is tested before started_ is set, so a component disabled before its start still
      // gets one when it is next enabled. Setting the flag before the call means a Start that
      // throws is not repeated.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      Log::Guard([component] { component->Start(); }, component);
    }
  }
}

void SceneManager::RunUpdates(void (Component::*update)()) {
  std::erase_if(updated_, [](Component* component) {
    // Clearing listed_ lets NoteEnabled add the component again later.
    if (component && !component->live_) component->listed_ = false;
    return !component || !component->live_;
  });

  const FrameLoop::Polling polling;
  // The count is fixed, so components enabled during the pass wait for the next one. An index is
  // used because adding them can move the vector's storage.
  for (std::size_t i = 0, count = updated_.size(); i < count; ++i) {
    Component* component = updated_[i];
    if (!component || !component->live_ || !component->started_) continue;
    Log::Guard([&] { (component->*update)(); }, component);
  }
}

void SceneManager::RunDestructions() {
  // OnDestroy may doom more objects; they go in the same phase. A null entry matches neither cast
  // and is passed over.
  while (!doomed_.empty()) {
    for (Object* doomed : std::exchange(doomed_, {})) {
      if (auto* object = dynamic_cast<SceneObject*>(doomed)) {
        DestroyNow({object});
      } else if (auto* component = dynamic_cast<Component*>(doomed)) {
        DestroyNow(*component);
      }
    }
  }
}

void SceneManager::DestroyNow(std::vector<SceneObject*> objects) {
  // All are disabled, then all are told, and only then is any deleted.
  for (SceneObject* top : objects) top->dormant_ = true;
  SceneObject::FollowActivity(objects);
  for (SceneObject* top : objects) {
    // Everything is inactive by now, so the search has to include inactive objects.
    for (Component* component : top->GetComponentsInChildren<Component>(Inactive::Include)) {
      Retire(*component);
    }
  }
  for (SceneObject* top : objects) {
    top->Detach();
    const std::vector<SceneObject*> subtree = top->Subtree();
    // Children go before their parents: a subtree listed as A, B, C is deleted as C, B, A.
    std::for_each(subtree.rbegin(), subtree.rend(),
                  [this](const SceneObject* object) { objects_.extract(object); });
  }
}

void SceneManager::DestroyNow(Component& component) {
  component.setEnabled(false);
  Retire(component);
  auto& components = component.object_->components_;
  // Searched for only now, because OnDestroy may add components and so invalidate an iterator
  // taken earlier.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // Holds the component until the function returns, so its destructor runs after the vector is in
  // order again.
  const std::unique_ptr<Component> removed = std::move(*place);
  components.erase(place);
}

void SceneManager::Retire(Component& component) {
  // A component that never woke is not told. Routines are stopped last, which also ends those that
  // OnDestroy started.
  if (component.awake_) Log::Guard([&] { component.OnDestroy(); }, &component);
  component.StopAllRoutines();
}

}  // namespace VostDigital
