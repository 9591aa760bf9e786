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
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t start = i;
    while (i < line.size() && line[i] >= u' ') ++i;
    text.append(line.substr(start, i - start));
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
  // The lines are converted in pieces of whole lines: every cut falls between a line's LF
  // and the next line, so the bytes are those of converting the whole text at once, without
  // holding all of it in UTF-16 beside the buffer.
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  const bool utf8 = MojiCode;
  std::string bytes;
  if (MojiCode || platform::AnsiIsUtf8()) bytes = kUtf8Mark;
  std::u16string piece;
  const auto convert = [&] {
    bytes += utf8 ? platform::ToUtf8(piece) : platform::ToAnsi(piece);
    piece.clear();
  };
  if (t_MemN == 0) {
    AppendFileLine(piece, u"hq");
  } else {
    // Room for the longest the bytes can be, so they are never moved while they grow: a
    // code unit from U+0080 on takes at most two bytes in the code page and three in UTF-8.
    std::size_t size = bytes.size();
    for (int i = 0; i < t_MemN; ++i) {
      const std::u16string& line = t_Mem[static_cast<std::size_t>(i)];
      size += line.size() + 2;
      for (const char16_t c : line) size += c < 0x80 ? 0 : utf8 ? 2 : 1;
    }
    bytes.reserve(size);
    piece.reserve(kPiece + 1024);
    for (int i = 0; i < t_MemN; ++i) {
      AppendFileLine(piece, t_Mem[static_cast<std::size_t>(i)]);
      if (piece.size() >= kPiece) convert();
    }
  }
  convert();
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
