// Feeds files to a fuzz target without libFuzzer, so that the ordinary sanitizer build replays the
// inputs that once found a fault. Each argument is a file or a folder of files; a missing folder is
// no input.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/fuzz_runtime.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const fs::path given = argv[i];
    if (fs::is_directory(given)) {
      for (const auto& entry : fs::directory_iterator(given)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (fs::exists(given)) {
      inputs.push_back(given);
    }
  }
  std::ranges::sort(inputs);
  if (LLVMFuzzerInitialize) {
    int count = 1;
    char** name = argv;
    LLVMFuzzerInitialize(&count, &name);
  }
  for (const fs::path& input : inputs) {
    std::ifstream stream(input, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    std::fprintf(stderr, "%s\n", input.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("Replayed %zu inputs.\n", inputs.size());
  return inputs.empty() ? 1 : 0;
}
