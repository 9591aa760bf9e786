// What the tests share: fixture files, a temporary folder of their own, the lines a model has
// buffered, and the printing and naming of table cases by their name.
#pragma once

#include <vorn/Gaibu.h>

#include <algorithm>
#include <concepts>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vorn::test {

// The fixture's path as the program sees it; under Wine the Unix tree is drive Z:.
inline std::string FixturePath(const std::string& name) {
#ifdef _WIN32
  return std::string("Z:") + VORN_FIXTURES + "/" + name;
#else
  return std::string(VORN_FIXTURES) + "/" + name;
#endif
}

inline std::u16string FixturePath16(const std::string& name) {
  const std::string p = FixturePath(name);
  return std::u16string(p.begin(), p.end());  // the fixture tree's path is ASCII
}

inline std::string FixtureBytes(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A new empty folder under the system's temporary folder, removed with its contents when the
// object goes. Its name is drawn at random until one is free, so tests that run at the same
// time, in one process or in several, never share a folder.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() / ("vorn-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Writes bytes to the file of this name in the folder, replacing what it held.
  void Write(const std::filesystem::path& name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The bytes of the file, or nothing when it cannot be opened.
  std::optional<std::string> Read(const std::filesystem::path& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The names of the folder's entries, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

using Lines = std::vector<std::u16string>;

// The lines the model has buffered for output so far.
inline Lines BufferedLines(const TJGdata& jg) {
  return {jg.t_Mem.begin(), jg.t_Mem.end()};
}

// A failing table case is printed by its name instead of a dump of its bytes.
template <typename Case>
requires requires(const Case& c) {
  { c.name } -> std::convertible_to<std::string_view>;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Names each instance of a parameterised test after its case.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace vorn::test
