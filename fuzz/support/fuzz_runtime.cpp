/*
 * Builds the one engine runtime that the fuzz targets share, over a fresh temporary folder, and
 * takes both down at exit. The first call of Get does all of it: folders, a Qt application if
 * there is none, the runtime, then its services and the owner component, so a target calls Get
 * before it asks for a service. Require prints and aborts; an abort skips the exit handler, so the
 * temporary folder then stays on disk.
 */
#include "support/fuzz_runtime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include <QGuiApplication>

#include "device/files.h"
#include "device/internal/disk_files.h"
#include "device/secret_store.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::Fuzz {
namespace {

namespace fs = std::filesystem;

struct MemorySecrets final : SecretStore {
  std::map<std::string, std::string> secrets;

  Result<std::optional<std::string>> Get(const std::string& name) override {
    const auto found = secrets.find(name);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
  }
  Status Set(const std::string& name, const std::string& secret) override {
    secrets[name] = secret;
    return {};
  }
};

struct Holder : Component {};

// A runtime that outlives the last input would be ended after the sanitizers' own exit work.
Runtime* runtime = nullptr;
// A copy, because the FuzzRuntime instance finishes its construction after EndRuntime is
// registered, so it and its root_ are destroyed before EndRuntime runs.
std::string rootToDelete;

void EndRuntime() {
  delete runtime;
  std::error_code ignored;
  fs::remove_all(rootToDelete, ignored);
}

}  // namespace

void Require(bool holds, std::string_view what) {
  if (holds) return;
  // The length is passed along because a string_view need not end in a NUL.
  std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

FuzzRuntime& FuzzRuntime::Get() {
  static FuzzRuntime instance;
  return instance;
}

FuzzRuntime::FuzzRuntime() : root_(fs::temp_directory_path() / "tavio-fuzz-XXXXXX") {
  // mkdtemp writes the unique name over the X's in place, so root_ holds the real path only from
  // here on.
  Require(mkdtemp(root_.data()) != nullptr, "a temporary folder can be made");
  dataFolder_ = root_ + "/data";
  outside_ = root_ + "/outside";
  fs::create_directories(dataFolder_);
  fs::create_directories(outside_);

  // Text is measured, and scenes laid out, as on a screen.
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to these for as long as it lives, hence static.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
  }
  runtime = new Runtime(std::make_unique<SystemClock>(), 1);
  rootToDelete = root_;
  std::atexit(EndRuntime);
  runtime->Provide<Files>(std::make_unique<DiskFiles>(Folders{dataFolder_, outside_, outside_}));
  runtime->Provide<SecretStore>(std::make_unique<MemorySecrets>());
  owner_ = &SceneObject::Create("Fuzz").AddComponent<Holder>();
}

std::vector<std::string> FuzzRuntime::Tree(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end;
       at.increment(error)) {
    paths.push_back(at->path().lexically_relative(folder));
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace VostDigital::Fuzz
