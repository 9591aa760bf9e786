// Reading a whole text file once, keeping the reason when there is no text.
#include <filesystem>
#include <system_error>
#include <utility>

#include "Platform.h"

namespace vorn::platform {

namespace {

bool IsFolder(const std::u16string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(path), ec);
}

}  // namespace

FileBytes ReadWholeFile(const std::u16string& path) {
  if (!FileExists(path)) return {IsFolder(path) ? TReadStatus::Folder : TReadStatus::Missing, {}};
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return {TReadStatus::Unreadable, {}};
  return {TReadStatus::Read, std::move(*bytes)};
}

TextFile ReadTextFile(const std::u16string& path) {
  std::optional<DecodedText> decoded;
  {
    // The bytes go as soon as they are decoded: a large file is not held in both forms.
    const FileBytes file = ReadWholeFile(path);
    if (file.status != TReadStatus::Read) return {file.status, {}};
    decoded = DecodeText(file.bytes);
  }
  if (!decoded) return {TReadStatus::Undecodable, {}};
  return {TReadStatus::Read, std::move(*decoded)};
}

}  // namespace vorn::platform
