// Scene files: those of a template bundle from the server, and any file the player reads. The
// first byte chooses how the rest is taken; errors must be SceneErrors, and a scene that loads must
// run its first frame.
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "support/fuzz_runtime.h"

namespace VostDigital {
namespace {

std::size_t CountNodes(const SceneNode& node) {
  std::size_t count = 1;
  for (const SceneNode& item : node.items) count += CountNodes(item);
  return count;
}

void LoadAndRun(const std::string& scene) {
  try {
    Service<SceneManager>().LoadScene(scene);
  } catch (const SceneError&) {
    return;
  }
  Service<FrameLoop>().RunFrame();
}

}  // namespace

// Qt keeps the items that it compiles from QML in its script engine's heap, which the leak checker
// does not search, so libFuzzer would take them for what an input leaked. The replay of the corpus
// in the tests still checks for leaks, at the end.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static char noLeaks[] = "-detect_leaks=0";
  arguments.insert(arguments.begin() + 1, noLeaks);
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Fuzz::FuzzRuntime::Get();
  const std::string yaml(Fuzz::BytesOf(data + 1, size - 1));
  switch (data[0] % 3) {
    case 0:
      Fuzz::Throws<SceneError>([&] {
        // Aliases let a few bytes stand for many values, but the parser stops at a million.
        Fuzz::Require(CountNodes(SceneNode::Parse(yaml, "fuzz.yaml")) <= 1'000'000,
                      "a file never stands for more than a million values");
      });
      break;
    case 1:
      Service<SceneLibrary>().AddFile("fuzz.yaml", yaml);
      LoadAndRun("Fuzz");
      break;
    default:
      Fuzz::Throws<SceneError>([&] {
        const auto bundle = SceneBundle::Load(yaml, "template00000001");
        for (const std::string& path : bundle->scenePaths()) LoadAndRun(path);
        bundle->Unload();
      });
  }
  return 0;
}

}  // namespace VostDigital
