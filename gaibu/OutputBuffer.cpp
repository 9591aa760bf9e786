// The output buffer of command lines and its writing as the exchange file.
#include <vorn/Gaibu.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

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

// The most bytes the lines can take with their CR LF: a code unit takes at most two bytes in
// the code page and three in UTF-8. Reserving it keeps the bytes from being moved while they
// grow; the pages of what stays unused are never touched.
std::size_t EncodedBound(const std::u16string* first, const std::u16string* last, bool utf8) {
  std::size_t size = 0;
  for (const std::u16string* line = first; line != last; ++line)
    size += line->size() * (utf8 ? 3 : 2) + 2;
  return size;
}

// Appends the lines, each with its CR LF, to bytes in UTF-8 or the ANSI code page. They are
// converted in pieces of whole lines, so the bytes are those of converting all the text at
// once without holding all of it in UTF-16 beside them.
void AppendEncodedLines(const std::u16string* first, const std::u16string* last, bool utf8,
                        std::string& bytes) {
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  std::u16string piece;
  piece.reserve(kPiece + 1024);
  const auto convert = [&] {
    bytes += utf8 ? platform::ToUtf8(piece) : platform::ToAnsi(piece);
    piece.clear();
  };
  for (const std::u16string* line = first; line != last; ++line) {
    AppendFileLine(piece, *line);
    if (piece.size() >= kPiece) convert();
  }
  convert();
}

}  // namespace

void TJGdata::SendMem(std::u16string s) {
  GrowAppend(t_Mem, t_MemN) = std::move(s);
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
  std::string bytes;
  if (MojiCode || platform::AnsiIsUtf8()) bytes = kUtf8Mark;
  const std::u16string quit = u"hq";
  const std::u16string* const first = t_MemN == 0 ? &quit : t_Mem.data();
  const std::u16string* const last = t_MemN == 0 ? &quit + 1 : first + t_MemN;
  bytes.reserve(bytes.size() + EncodedBound(first, last, MojiCode));
  AppendEncodedLines(first, last, MojiCode, bytes);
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
