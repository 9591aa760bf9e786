// The output buffer of command lines and its writing as the exchange file.
#include <exception>
#include <string>
#include <string_view>

#include "Gaibu.h"
#include "Platform.h"

namespace vorn {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The host reads its file line by line: a code unit below U+0020 inside a line (a line
// break above all) would split it or smuggle in further command lines.
void AppendFileLine(std::u16string& text, std::u16string_view line) {
  for (const char16_t c : line) {
    if (c >= u' ') text += c;
  }
  text += u"\r\n";
}

}  // namespace

void TJGdata::SendMem(const std::u16string& s) {
  GrowAppend(t_Mem, t_MemN) = s;
}

void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string line = u"h#";
  line += s;
  SendMem(line);
}

void TJGdata::StopGaibu() {
  t_MemN = 0;
  std::vector<std::u16string>().swap(t_Mem);
}

std::string TJGdata::OutputBytes() const {
  std::u16string text;
  if (t_MemN == 0) {
    AppendFileLine(text, u"hq");
  } else {
    std::size_t size = 0;
    for (int i = 0; i < t_MemN; ++i) size += t_Mem[static_cast<std::size_t>(i)].size() + 2;
    text.reserve(size);
    for (int i = 0; i < t_MemN; ++i) AppendFileLine(text, t_Mem[static_cast<std::size_t>(i)]);
  }
  // One conversion for the whole file: converting line by line costs a call per line.
  if (MojiCode) return std::string(kUtf8Mark) + platform::ToUtf8(text);
  std::string bytes = platform::ToAnsi(text);
  if (platform::AnsiIsUtf8()) bytes.insert(0, kUtf8Mark);
  return bytes;
}

// The target is replaced in one step or not at all: it holds the selection the host
// handed over, so a failed write must neither truncate nor delete it.
bool TJGdata::SaveTempFile(const std::u16string& fn) const {
  try {
    return platform::WriteFileAtomic(fn, OutputBytes());
  } catch (const std::exception&) {  // out of memory while assembling the bytes
    return false;
  }
}

}  // namespace vorn
