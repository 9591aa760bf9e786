// Reading a whole text file once, keeping the reason when there is no text.
#include <utility>

#include "Platform.h"

namespace vorn::platform {

FileBytes ReadWholeFile(const std::u16string& path) {
  switch (KindOf(path)) {
    case PathKind::BadName:
      return {TReadStatus::BadName, {}};
    case PathKind::Missing:
      return {TReadStatus::Missing, {}};
    case PathKind::Folder:
      return {TReadStatus::Folder, {}};
    case PathKind::Special:
      return {TReadStatus::NotAFile, {}};
    case PathKind::File:
      break;
  }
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
