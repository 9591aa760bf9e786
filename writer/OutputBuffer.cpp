// The output buffer of command lines and its writing as the exchange file.
#include <vorn/Gaibu.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "CommandWords.h"
#include "LineBlocks.h"
#include "ModelInternals.h"
#include "Platform.h"

namespace vorn {

namespace {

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

void TJGdata::SendMem(std::u16string_view s) {
  // A writer that only follows its state keeps no line.
  if (!TModelInternals::Follow(*this)) t_Mem.push_back(s);
}

void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string line(words::kComment);
  line += s;
  SendMem(line);
}

void TJGdata::StopGaibu() {
  t_Mem.clear();
}

// The file's bytes go to sink in pieces: the byte-order mark when the output is UTF-8, then
// the lines, each with its CR LF, a block of the store at a time. A plain ASCII line is its own
// bytes in every encoding, and the store keeps its CR LF: a run of them goes out as it is
// stored. The other lines are converted in runs. Converting lines apart gives the bytes of
// converting all the text at once (no character spans a line end), without holding all of it
// in UTF-16 or in bytes.
bool TJGdata::WriteOutput(const std::function<bool(std::string_view)>& sink) const {
  const bool utf8 = OutputEncoding() == TFileEncoding::Utf8;
  if (utf8 && !sink(codec::kUtf8Mark)) return false;
  std::string bytes;
  std::u16string run;  // converted lines waiting for their conversion
  const auto convert = [&] {
    if (run.empty()) return;
    bytes += utf8 ? codec::ToUtf8(run) : platform::ToAnsi(run);
    run.clear();
  };
  if (t_Mem.empty()) {
    AppendFileLine(run, words::kEmptyOutput);
    convert();
    return sink(bytes);
  }
  std::u16string text;  // a converted line's text, reused
  for (const TLineBlocks::Block& block : TLineBlocks::Of(t_Mem)) {
    TLineBlocks::ForEachRun(
        block,
        [&](std::string_view lines) {
          convert();
          bytes += lines;
        },
        [&](TLineBlocks::Stored line) {
          TLineBlocks::TextOf(line, text);
          AppendFileLine(run, text);
        });
    convert();
    if (!sink(bytes)) return false;
    bytes.clear();
  }
  return true;
}

std::string TJGdata::OutputBytes() const {
  std::string bytes;
  WriteOutput([&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  return bytes;
}

// The target is replaced in one step or not at all: it holds the selection the host
// handed over, so a failed write must neither truncate nor delete it.
bool TJGdata::SaveTempFile(const std::u16string& fn, TSaveResult& result) const {
  result = platform::WriteFileAtomic(fn, [this](const platform::ByteSink& sink) {
    try {
      return WriteOutput(sink);
    } catch (const std::exception&) {  // out of memory while converting
      return false;
    }
  });
  return result.failure == TSaveFailure::None;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) const {
  TSaveResult result;
  return SaveTempFile(fn, result);
}

}  // namespace vorn
