#pragma once

#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

namespace quorbel {

// Helpers shared by the editor's tests.

// A well-formed map: player at (2, 1), earth at (17, 10), a sun and a moon, else stardust.
inline std::string SampleMap(char filler = '1') {
  std::string map(240, filler);
  map[1 * 20 + 2] = '0';
  map[10 * 20 + 17] = '6';
  map[5 * 20 + 5] = '3';
  map[4 * 20 + 5] = '2';
  return map;
}

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("quorbel-editor-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quorbel
