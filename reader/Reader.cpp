// The input reader's entry points: a file, its bytes or decoded text, each read into the model
// with a report of what was read.
#include <vorn/Gaibu.h>

#include <bit>
#include <functional>
#include <string>

#include "Platform.h"
#include "ReadSource.h"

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
  // The text's own code units, read as UTF-16 in the machine's byte order.
  constexpr auto kNative = std::endian::native == std::endian::little
                               ? platform::TextEncoding::Utf16LE
                               : platform::TextEncoding::Utf16BE;
  const std::string_view units(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  report.encoding = kNative;
  ReadSource(*this, codec::EndAtNul(kNative, units), report, {});
}

bool TJGdata::OpenTempFile(const std::u16string& fn, TReadReport& report, TReadOptions options) {
  const bool read = OpenTempFile(fn, report);
  if (options.resetWriter) S_Init();
  return read;
}

bool TJGdata::ReadBytes(std::string_view bytes, TReadReport& report, TReadOptions options) {
  const bool read = ReadBytes(bytes, report);
  if (options.resetWriter) S_Init();
  return read;
}

bool ReadEncoded(TJGdata& jg, std::string_view bytes, TReadReport& report,
                 const std::function<void()>& release) {
  const codec::EncodedText text = codec::SplitMark(bytes);
  if (!codec::Decodable(text)) {
    report.status = TReadStatus::Undecodable;
    return false;
  }
  report.encoding = text.encoding;
  // A body that a NUL does not end holds every byte after the mark; UTF-16 reads it two by two.
  report.oddByte = text.body.size() % 2 != 0 && (text.encoding == platform::TextEncoding::Utf16LE ||
                                                 text.encoding == platform::TextEncoding::Utf16BE);
  jg.MojiCode = text.encoding == platform::TextEncoding::Utf8;
  ReadSource(jg, text, report, release);
  return true;
}

}  // namespace vorn
