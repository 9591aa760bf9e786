// Byte-order-mark detection and the UTF-8 and UTF-16 codecs. Both directions are written out
// by hand so every platform agrees on what is valid.
#include "Codec.h"

#include <algorithm>
#include <utility>

#include "Utf16.h"

namespace vorn::codec {
namespace {

constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// Length of the sequence a lead byte opens, with the range allowed for the byte after it:
// the narrowed ranges exclude overlong forms (C0, C1, E0 80..9F, F0 80..8F), surrogates
// (ED A0..BF) and values above U+10FFFF (F4 90..BF, F5..FF).
struct Utf8Lead {
  int length;  // 0 when the byte cannot start a sequence
  unsigned char secondMin;
  unsigned char secondMax;
};

Utf8Lead ClassifyLead(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  if (b < 0xC2) return {0, 0, 0};
  if (b < 0xE0) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b < 0xF0) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b < 0xF4) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// Calls put(c) for every character of bytes in order; false, after the characters before it,
// at the first sequence that is not valid UTF-8.
template <class Put>
bool WalkUtf8(std::string_view bytes, Put&& put) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      put(lead);
      ++i;
      continue;
    }
    const Utf8Lead kind = ClassifyLead(lead);
    if (kind.length == 0 || bytes.size() - i < static_cast<std::size_t>(kind.length)) return false;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    if (second < kind.secondMin || second > kind.secondMax) return false;
    char32_t c = lead & (0xFF >> (kind.length + 1));
    for (int k = 1; k < kind.length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    put(c);
    i += static_cast<std::size_t>(kind.length);
  }
  return true;
}

bool Wide(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

// Bytes per code unit of a body.
std::size_t UnitSize(TextEncoding encoding) {
  return Wide(encoding) ? 2 : 1;
}

// The code unit at byte i of a body: a byte, or for UTF-16 two bytes in the encoding's order,
// a lone last byte a unit of its own.
char16_t UnitAt(TextEncoding encoding, std::string_view body, std::size_t i) {
  const unsigned a = static_cast<unsigned char>(body[i]);
  if (!Wide(encoding)) return static_cast<char16_t>(a);
  const unsigned b = i + 1 < body.size() ? static_cast<unsigned char>(body[i + 1]) : 0;
  return static_cast<char16_t>(encoding == TextEncoding::Utf16LE ? a | b << 8 : a << 8 | b);
}

}  // namespace

void Utf16Into(std::string_view bytes, bool bigEndian, std::u16string& text) {
  text.resize(bytes.size() / 2);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto first = static_cast<unsigned char>(bytes[2 * k]);
    const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
    text[k] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  }
}

bool Utf8Into(std::string_view bytes, std::u16string& text) {
  text.resize(bytes.size());  // a byte gives at most one code unit (four give two)
  char16_t* out = text.data();
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (i < size) {
    i += WidenAsciiWords(bytes.substr(i), out);
    // Then up to the next ASCII byte after this one: no sequence holds an ASCII byte, so the
    // run ends where a sequence ends, or at a sequence that is cut short, invalid either way.
    std::size_t end = std::min(size, i + 1);
    while (end < size && static_cast<unsigned char>(bytes[end]) >= 0x80) ++end;
    if (!WalkUtf8(bytes.substr(i, end - i), [&out](char32_t c) { out = PutUtf16(out, c); }))
      return false;
    i = end;
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return true;
}

EncodedText EndAtNul(TextEncoding encoding, std::string_view body) {
  const std::size_t unit = UnitSize(encoding);
  std::size_t end = 0;
  if (unit == 1) {
    end = std::min(body.find('\0'), body.size());  // memchr's pace over the whole file
  } else {
    while (end + unit <= body.size() && UnitAt(encoding, body, end) != 0) end += unit;
  }
  if (end + unit > body.size()) return {encoding, body, false};
  bool padding = true;
  for (std::size_t i = end; i < body.size() && padding; i += unit)
    padding = PadsEnd(UnitAt(encoding, body, i));
  return {encoding, body.substr(0, end), !padding};
}

EncodedText SplitMark(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark))
    return EndAtNul(TextEncoding::Utf8, bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LEMark))
    return EndAtNul(TextEncoding::Utf16LE, bytes.substr(kUtf16LEMark.size()));
  if (bytes.starts_with(kUtf16BEMark))
    return EndAtNul(TextEncoding::Utf16BE, bytes.substr(kUtf16BEMark.size()));
  return EndAtNul(TextEncoding::Ansi, bytes);
}

bool EndsLine(const EncodedText& text) {
  const std::size_t unit = UnitSize(text.encoding);
  const std::string_view body = text.body;
  if (body.empty()) return true;
  if (body.size() % unit != 0) return false;  // a lone last byte is no line end
  const char16_t last = UnitAt(text.encoding, body, body.size() - unit);
  return last == u'\r' || last == u'\n';
}

bool Decodable(const EncodedText& text) {
  if (text.encoding != TextEncoding::Utf8) return true;
  // Only the runs of bytes from 0x80 on need checking, each on its own: a sequence holds no
  // ASCII byte. The ASCII between them, most of a drawing, is passed over eight bytes at a time.
  const std::string_view body = text.body;
  std::size_t i = 0;
  while (i < body.size()) {
    i += TakeAsciiWords(body.substr(i), [](const char*) {});
    while (i < body.size() && static_cast<unsigned char>(body[i]) < 0x80) ++i;
    std::size_t end = i;
    while (end < body.size() && static_cast<unsigned char>(body[end]) >= 0x80) ++end;
    if (!WalkUtf8(body.substr(i, end - i), [](char32_t) {})) return false;
    i = end;
  }
  return true;
}

std::size_t LineFeedCut(const EncodedText& text, std::size_t from) {
  const std::string_view body = text.body;
  if (Wide(text.encoding)) {
    // Code units start at even offsets; the line feed is 0A 00 or 00 0A.
    const std::size_t low = text.encoding == TextEncoding::Utf16LE ? 0 : 1;
    for (std::size_t i = from + (from & 1); i + 1 < body.size(); i += 2) {
      if (body[i + low] == '\n' && body[i + 1 - low] == '\0') return i + 2;
    }
    return body.size();
  }
  const std::size_t feed = body.find('\n', from);
  return feed == std::string_view::npos ? body.size() : feed + 1;
}

std::string ToUtf8(std::u16string_view text) {
  // A code unit takes at most three bytes (a surrogate pair four for its two).
  std::string bytes(text.size() * 3, '\0');
  char* out = bytes.data();
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint c = CodePointAt(text, i);
    out = PutUtf8(out, c.lone ? U'\uFFFD' : c.value);
    i += c.units;
  }
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
  return bytes;
}

std::optional<std::u16string> FromUtf8(std::string_view bytes) {
  std::u16string text;
  if (!Utf8Into(bytes, text)) return std::nullopt;
  return text;
}

}  // namespace vorn::codec
