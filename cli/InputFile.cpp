// Loading FILE, and telling why a file could not be loaded.
#include "InputFile.h"

#include <filesystem>
#include <system_error>

#include "Platform.h"

namespace vorn::cli {

namespace {

bool IsFolder(const std::u16string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(path), ec);
}

// The reader reports only that it read nothing; look again to say why.
const char* WhyUnread(const std::u16string& path) {
  if (!platform::FileExists(path)) return IsFolder(path) ? "is a folder" : "no such file";
  const auto bytes = platform::ReadFileBytes(path);
  if (!bytes) return "cannot be read";
  if (!platform::DecodeText(*bytes)) return "cannot be decoded";
  return "cannot be read";
}

}  // namespace

bool LoadModel(const std::string& file, TJGdata& jg, std::ostream& err) {
  const auto path = platform::FromUtf8(file);
  if (!path) {
    err << "vorn-cli: " << file << ": the name is not valid UTF-8\n";
    return false;
  }
  if (!jg.OpenTempFile(*path)) {
    err << "vorn-cli: " << file << ": " << WhyUnread(*path) << "\n";
    return false;
  }
  return true;
}

}  // namespace vorn::cli
