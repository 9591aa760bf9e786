/*
 * Passes the programs' requests on to the platform layer, itself converting only between text
 * lines and a file's bytes.
 */
#include "Programs.h"

#include "Codec.h"
#include "Lines.h"
#include "Platform.h"

namespace vorn::programs {

std::u16string ProgramPath() {
  return platform::ProgramPath();
}

void ReleaseFreeMemory() {
  platform::ReleaseFreeMemory();
}

std::vector<std::u16string> ReadTextLines(const std::u16string& path) {
  std::vector<std::u16string> lines;
  const platform::TextFile file = platform::ReadTextFile(path);
  if (file.status != TReadStatus::Read) return lines;
  // A view owns no characters, so each line is copied into a string that outlives file.
  ForEachLine(file.decoded.text, [&](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

TSaveResult WriteTextLines(const std::u16string& path, const std::vector<std::u16string>& lines) {
  // Starting from the mark means an empty list still writes a file, one holding the mark alone.
  std::string bytes(codec::kUtf8Mark);
  for (const std::u16string& line : lines) {
    bytes += codec::ToUtf8(line);
    bytes += "\r\n";
  }
  return platform::WriteFileAtomic(path, bytes);
}

TSaveResult WriteBytes(const std::u16string& path,
                       const std::function<bool(const ByteSink&)>& fill) {
  return platform::WriteFileAtomic(path, fill);
}

}  // namespace vorn::programs
