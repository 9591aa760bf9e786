// The byte-order marks, the ends of a text and the UTF-8 and UTF-16 codecs: pure functions of
// the bytes, the same on every platform. Only the ANSI code page is left to the operating
// system (Platform.h).
#pragma once

#include <vorn/Status.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::codec {

using TextEncoding = TFileEncoding;

// The byte-order mark of UTF-8: read to tell the encoding, written before UTF-8 output.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A text's bytes as a file holds them: the encoding the byte-order mark names and the body, the
// bytes of the text after the mark up to the NUL that ends it (for UTF-16 the first zero code
// unit).
struct EncodedText {
  TextEncoding encoding;
  std::string_view body;
  bool cutShort = false;  // more than NULs, blanks and line ends follow the NUL (PadsEnd)
};
// Tells the encoding by the byte-order mark (EF BB BF, FF FE, FE FF, in this order), otherwise
// the ANSI code page, and ends the body at its NUL.
EncodedText SplitMark(std::string_view bytes);
// A body in the encoding, ended at its first NUL (a zero code unit).
EncodedText EndAtNul(TextEncoding encoding, std::string_view body);
// A code unit that may follow the NUL ending a text without cutting it short: NULs, blanks
// and line ends only pad the end of a file.
constexpr bool PadsEnd(char16_t c) {
  return c == 0 || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
// The body is empty or its last code unit ends a line (CR or LF): a NUL after it stands at
// the start of the next line.
bool EndsLine(const EncodedText& text);
// False when the body cannot be decoded: invalid UTF-8 after its byte-order mark.
bool Decodable(const EncodedText& text);
// The first place at or after from that is just after a line feed of the body, or the body's
// end. The chunks between such places decode to the runs of lines of the whole body's text.
std::size_t LineFeedCut(const EncodedText& text, std::size_t from);

// Takes the ASCII at the start of bytes eight bytes at a time, for as long as no byte of a word
// of eight is above 7F, hands each such word to take(word) and returns how many bytes that was
// (a multiple of eight). Most of a drawing is such runs, which every encoding of the file reads
// as themselves.
template <class Take>
std::size_t TakeAsciiWords(std::string_view bytes, Take&& take) {
  std::size_t i = 0;
  for (std::uint64_t eight = 0; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&eight, bytes.data() + i, 8);
    if ((eight & 0x8080808080808080u) != 0) break;
    take(bytes.data() + i);
  }
  return i;
}

// The same, each byte taken going to out as its code unit: out moves past them.
inline std::size_t WidenAsciiWords(std::string_view bytes, char16_t*& out) {
  return TakeAsciiWords(bytes, [&out](const char* word) {
    for (int k = 0; k < 8; ++k) *out++ = static_cast<unsigned char>(word[k]);
  });
}

// UTF-8 into text, whose storage is reused; false, with text unspecified, when the bytes are
// not valid UTF-8 (overlong forms, encoded surrogates and values above U+10FFFF included).
bool Utf8Into(std::string_view bytes, std::u16string& text);
// Code units two bytes at a time into text, whose storage is reused; an odd trailing byte is
// no code unit and is dropped.
void Utf16Into(std::string_view bytes, bool bigEndian, std::u16string& text);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; nullopt when the bytes are not valid UTF-8.
std::optional<std::u16string> FromUtf8(std::string_view bytes);

}  // namespace vorn::codec
