#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

struct SceneNode;

struct SceneLoad {
  std::string sceneName;
  bool isDone = false;
  // The file was missing or wrong: the error is in the log and the old scene is still there.
  bool failed = false;
};

// Owns the scene objects and takes their components through their lives.
class SceneManager {
 public:
  SceneManager();

  // With the scene's name, once its objects have woken and before they start.
  Event<const std::string&> sceneLoaded;

  // Replaces the active scene; objects that survive scene loads stay. It happens early in the next
  // frame, so the new components have started by the time a routine sees `isDone`.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name);
  // The same at once, for use between frames. Throws SceneError and then leaves the old scene.
  void LoadScene(const std::string& name);
  // Makes the object of a widget file, such as "widgets/dialog". Throws SceneError.
  SceneObject& Instantiate(const std::string& widget, SceneObject* parent = nullptr);

  const std::string& activeSceneName() const { return activeSceneName_; }
  const std::vector<SceneObject*>& roots() const { return roots_; }

  // Over the active scene and the objects that survive loads, in the order of the tree.
  template <class T>
  std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const SceneObject* root : roots_) {
      if (root->IsSearched(inactive)) root->Collect(all, inactive);
    }
    return all;
  }

  template <class T>
  T* FindComponent(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> all = FindComponents<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

  void NotifyApplicationPause(bool paused);

 private:
  friend class Component;
  friend class SceneBuilder;
  friend class SceneObject;
  friend class Stage;

  // A dormant object can be given components and values without waking them. Launch ends that for
  // whole subtrees.
  SceneObject& CreateDormant(std::string name, SceneObject* parent);
  static void Launch(const std::vector<SceneObject*>& objects);

  void NoteEnabled(Component& component);
  void NoteChanged(SceneObject& object);
  void DestroyLater(Object& object);

  void RunLoads();
  void RunStarts();
  void RunUpdates(void (Component::*update)());
  void RunDestructions();
  void DestroyNow(std::vector<SceneObject*> objects);
  static void DestroyNow(Component& component);
  static void Retire(Component& component);

  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::string activeSceneName_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<Ref<Component>> unstarted_, updated_;
  std::vector<Ref<SceneObject>> changed_;
  std::vector<Ref<Object>> doomed_;
};

}  // namespace VostDigital
