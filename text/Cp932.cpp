// Decoding and encoding code page 932 by the generated table.
#include "Cp932.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Codec.h"
#include "Utf16.h"

namespace vorn::cp932 {
namespace {

constexpr char kUnheld = '?';

// Index of a lead byte's row, or -1 when b opens no pair.
int LeadRow(unsigned char b) {
  if (b >= 0x81 && b <= 0x9F) return b - 0x81;
  if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + 0x1F;
  return -1;
}

// Index of a trail byte in a row, or -1 when b cannot follow a lead byte.
int TrailColumn(unsigned char b) {
  if (b >= 0x40 && b <= 0x7E) return b - 0x40;
  if (b >= 0x80 && b <= 0xFC) return b - 0x80 + 0x3F;
  return -1;
}

constexpr unsigned char kLeads[kLeadCount] = {
    0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E,
    0x9F, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED,
    0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC};

unsigned char TrailByte(int column) {
  return static_cast<unsigned char>(column < 0x3F ? 0x40 + column : 0x80 + column - 0x3F);
}

// Per UTF-16 code unit: 0 not held, else the byte (below 0x100) or lead * 256 + trail.
using EncodeTable = std::array<std::uint16_t, 0x10000>;

// The inverse of decoding. A character with several codes takes the first in byte order,
// except that the rows ED and EE (a second copy of characters of FA..FC) come last.
EncodeTable MakeEncodeTable() {
  EncodeTable table{};
  for (int b = 0; b < 0x100; ++b) {
    const char16_t c = kSingle[b];
    if (LeadRow(static_cast<unsigned char>(b)) < 0 && c != kDefaultChar && table[c] == 0) {
      table[c] = static_cast<std::uint16_t>(b);
    }
  }
  const auto enter = [&](int row) {
    for (int column = 0; column < kTrailCount; ++column) {
      const char16_t c = kPairs[row * kTrailCount + column];
      if (c != 0 && table[c] == 0)
        table[c] = static_cast<std::uint16_t>(kLeads[row] << 8 | TrailByte(column));
    }
  };
  const int ed = LeadRow(0xED);
  const int ee = LeadRow(0xEE);
  for (int row = 0; row < kLeadCount; ++row) {
    if (row != ed && row != ee) enter(row);
  }
  enter(ed);
  enter(ee);
  table[0] = 0;  // U+0000 is the byte 00, written below without the table
  return table;
}

const EncodeTable& Encoding() {
  static const EncodeTable table = MakeEncodeTable();
  return table;
}

}  // namespace

void Decode(std::string_view bytes, std::u16string& text) {
  text.resize(bytes.size());  // a byte gives at most one code unit
  char16_t* out = text.data();
  const std::size_t size = bytes.size();
  for (std::size_t i = 0; i < size; ++i) {
    // The code page reads ASCII as itself.
    i += codec::WidenAsciiWords(bytes.substr(i), out);
    if (i == size) break;
    const auto b = static_cast<unsigned char>(bytes[i]);
    const int row = LeadRow(b);
    if (row < 0) {
      *out++ = kSingle[b];
      continue;
    }
    const int column = i + 1 < size ? TrailColumn(static_cast<unsigned char>(bytes[i + 1])) : -1;
    if (column < 0) {
      *out++ = kDefaultChar;  // the next byte is read on its own
      continue;
    }
    const char16_t c = kPairs[row * kTrailCount + column];
    *out++ = c != 0 ? c : kDefaultChar;
    ++i;
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
}

std::u16string Decode(std::string_view bytes) {
  std::u16string text;
  Decode(bytes, text);
  return text;
}

bool Holds(std::u16string_view text) {
  const EncodeTable& table = Encoding();
  return std::all_of(text.begin(), text.end(), [&](char16_t c) {
    // A surrogate is half of a character beyond the BMP, which no double-byte code page holds.
    return c < 0x80 || (!IsSurrogate(c) && table[c] != 0);
  });
}

std::string Encode(std::u16string_view text) {
  const EncodeTable& table = Encoding();
  std::string out(text.size() * 2, '\0');  // no code unit takes more than two bytes
  char* p = out.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      continue;
    }
    // A pair is one character beyond the BMP, which no double-byte code page holds.
    i += CodePointAt(text, i).units - 1;
    const std::uint16_t code = table[c];
    if (code == 0) {
      *p++ = kUnheld;
    } else if (code < 0x100) {
      *p++ = static_cast<char>(code);
    } else {
      *p++ = static_cast<char>(code >> 8);
      *p++ = static_cast<char>(code & 0xFF);
    }
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  return out;
}

}  // namespace vorn::cp932
