/*
 * Turns scene and widget names into parsed, expanded node trees and keeps the results. Scene and
 * Widget both start from File, which gets the text through ReadFile and parses it, and then hand
 * the tree and the library itself to the expander. A downloaded bundle skips the files: Load
 * expands its scenes into bundled_, where Scene looks first.
 */
#include "engine/scene/scene_library.h"

#include <QDir>
#include <QFile>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/scene/internal/scene_expander.h"

namespace VostDigital {
namespace {

// An underscore goes before a capital unless it opens the name or follows a slash:
// "widgets/SelectLanguage" gives "widgets/select_language.yaml", but "UIRoot" gives
// "u_i_root.yaml".
std::string FileNameOf(const std::string& name) {
  std::string file;
  for (const char c : name) {
    const bool capital = c >= 'A' && c <= 'Z';
    if (capital && !file.empty() && file.back() != '/') file += '_';
    file += capital ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return file.ends_with(".yaml") ? file : file + ".yaml";
}

// `make` runs before anything is stored, so a throw caches nothing and the next call tries again.
// It may add to the same map meanwhile, since a map's elements stay in place.
template <class Make>
const SceneNode& Cached(std::map<std::string, SceneNode>& cache, const std::string& name,
                        Make make) {
  const auto found = cache.find(name);
  return found != cache.end() ? found->second : cache.emplace(name, make()).first->second;
}

}  // namespace

std::shared_ptr<SceneBundle> SceneBundle::Load(const std::string& yaml, std::string name) {
  auto& library = Service<SceneLibrary>();
  auto bundle = std::make_shared<SceneBundle>();
  std::map<std::string, SceneNode> scenes;
  const SceneNode file = SceneNode::Parse(yaml, name);
  for (const SceneNode& scene : file.AsMap()) {
    bundle->scenePaths_.push_back(scene.key);
    scenes[scene.key] = ExpandScene(scene, library);
  }
  // Nothing reaches the library until every scene has expanded, so a throw above leaves it
  // unchanged.
  for (auto& [path, scene] : scenes) library.bundled_[path] = std::move(scene);
  bundle->name = std::move(name);
  return bundle;
}

void SceneBundle::Unload() {
  for (const std::string& path : std::exchange(scenePaths_, {})) {
    Service<SceneLibrary>().bundled_.erase(path);
  }
}

void SceneLibrary::AddFolder(std::string folder) {
  folders_.insert(folders_.begin(), std::move(folder));
}

void SceneLibrary::AddFile(const std::string& path, std::string content) {
  memoryFiles_[path] = std::move(content);
  // Expanded scenes may contain the old text, so all three caches go. References returned from
  // them earlier end here.
  files_.clear();
  scenes_.clear();
  widgets_.clear();
}

std::optional<std::string> SceneLibrary::ReadFile(const std::string& path) const {
  if (const auto found = memoryFiles_.find(path); found != memoryFiles_.end()) return found->second;

  // Inner steps are folded first: "a/../../b" becomes "../b", which the test on the start then
  // catches.
  const QString relative = QDir::cleanPath(QString::fromStdString(path));
  if (relative.startsWith(u"..")) return std::nullopt;
  for (const std::string& folder : folders_) {
    QFile file(QString::fromStdString(folder) + u'/' + relative);
    if (file.open(QIODevice::ReadOnly)) return file.readAll().toStdString();
  }
  return std::nullopt;
}

const SceneNode& SceneLibrary::Scene(const std::string& name) {
  if (const auto found = bundled_.find(name); found != bundled_.end()) return found->second;
  return Cached(scenes_, name, [&] { return ExpandScene(File(name), *this); });
}

const SceneNode& SceneLibrary::Widget(const std::string& name) {
  return Cached(widgets_, name, [&] { return ExpandWidget(File(name), *this); });
}

const SceneNode& SceneLibrary::File(const std::string& name) {
  return Cached(files_, name, [&] {
    const std::string path = FileNameOf(name);
    const auto content = ReadFile(path);
    if (!content) throw SceneError(fmt::format("{}: there is no such scene file", path));
    return SceneNode::Parse(*content, path);
  });
}

}  // namespace VostDigital
