// Decoding a text's bytes: UTF-8 and UTF-16 by the portable codecs, the ANSI code page by the
// system's.
#include "Platform.h"

namespace vorn::platform {

void DecodeChunk(const codec::EncodedText& text, std::size_t begin, std::size_t end,
                 std::u16string& out) {
  const std::string_view part = text.body.substr(begin, end - begin);
  switch (text.encoding) {
    case TextEncoding::Utf8:
      codec::Utf8Into(part, out);
      return;
    case TextEncoding::Utf16LE:
      codec::Utf16Into(part, false, out);
      return;
    case TextEncoding::Utf16BE:
      codec::Utf16Into(part, true, out);
      return;
    case TextEncoding::Ansi:
      break;
  }
  FromAnsi(part, out);
}

std::optional<DecodedText> DecodeText(std::string_view bytes) {
  const codec::EncodedText text = codec::SplitMark(bytes);
  if (!codec::Decodable(text)) return std::nullopt;
  DecodedText decoded{{}, text.encoding};
  DecodeChunk(text, 0, text.body.size(), decoded.text);
  return decoded;
}

}  // namespace vorn::platform
