#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflection/scene_node.h"

namespace VostDigital {

// Scenes that came as one downloaded file. They can be loaded by path until Unload.
class SceneBundle {
 public:
  std::string name;

  // `yaml` maps each scene's path to its list of objects. Throws SceneError.
  static std::shared_ptr<SceneBundle> Load(const std::string& yaml, std::string name);

  const std::vector<std::string>& scenePaths() const { return scenePaths_; }
  // Objects already loaded from it stay.
  void Unload();

 private:
  std::vector<std::string> scenePaths_;
};

// Finds scene files, widgets, the theme and their pictures, and parses each file once.
// docs/scenes.md describes the files.
class SceneLibrary {
 public:
  // It starts with the scenes built into the program. Folders added later are searched first.
  void AddFolder(std::string folder);
  // A file that exists only in memory, under a path such as "widgets/chip.yaml".
  void AddFile(const std::string& path, std::string content);

  // None when no folder has it, or when `path` leads out of the folders.
  std::optional<std::string> ReadFile(const std::string& path) const;

  // These throw SceneError. The name "SelectLanguage" stands for the file select_language.yaml.
  // Scene gives the list of objects and Widget the one object, with widgets and theme values
  // written out.
  const SceneNode& Scene(const std::string& name);
  const SceneNode& Widget(const std::string& name);
  // The file as it is written.
  const SceneNode& File(const std::string& name);

 private:
  friend class SceneBundle;

  std::vector<std::string> folders_{":/scenes"};
  std::map<std::string, std::string> memoryFiles_;
  std::map<std::string, SceneNode> files_, scenes_, widgets_, bundled_;
};

}  // namespace VostDigital
