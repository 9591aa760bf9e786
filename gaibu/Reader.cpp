// The input reader's entry points: a file, its bytes or decoded text, each read into the model
// with a report of what was read.
#include <vorn/Gaibu.h>

#include <functional>
#include <string>

#include "Platform.h"
#include "TextSource.h"

namespace vorn {

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  TReadReport report;
  return OpenTempFile(fn, report);
}

bool TJGdata::ReadBytes(std::string_view bytes) {
  TReadReport report;
  return ReadBytes(bytes, report);
}

void TJGdata::ReadText(std::u16string_view text) {
  TReadReport report;
  ReadText(text, report);
}

bool TJGdata::OpenTempFile(const std::u16string& fn, TReadReport& report) {
  MojiCode = false;
  platform::FileBytes file = platform::ReadWholeFile(fn);
  if (file.status != TReadStatus::Read) {
    report.status = file.status;
    return false;
  }
  // The file's bytes go once the pieces have decoded them, before the pieces' records are
  // joined: a large file is not held beside the whole model.
  return ReadEncoded(*this, file.bytes, report, [&file] { std::string().swap(file.bytes); });
}

bool TJGdata::ReadBytes(std::string_view bytes, TReadReport& report) {
  return ReadEncoded(*this, bytes, report, {});
}

void TJGdata::ReadText(std::u16string_view text, TReadReport& report) {
  ReadSource(*this, DecodedSource(text), report, {});
}

bool ReadEncoded(TJGdata& jg, std::string_view bytes, TReadReport& report,
                 const std::function<void()>& release) {
  const platform::EncodedText text = platform::SplitMark(bytes);
  if (!platform::Decodable(text)) {
    report.status = TReadStatus::Undecodable;
    return false;
  }
  jg.MojiCode = text.encoding == platform::TextEncoding::Utf8;
  ReadSource(jg, EncodedSource(text), report, release);
  return true;
}

}  // namespace vorn
