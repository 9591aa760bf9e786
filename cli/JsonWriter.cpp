// JSON text: numbers locale-free by std::to_chars, texts from UTF-16.
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorn::cli {

namespace {

// The lead byte tells the length and each further byte carries six bits: U+3042 takes the third
// branch and becomes E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendEscape(std::string& out, char16_t c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

// Runs before each key and value. A value after its key takes no comma; elsewhere the innermost
// level's flag tells whether one is due. For {"a":1,"b":2}, only "b" finds the flag set. The comma
// precedes a pending break, so it ends the old line.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasItems_.empty()) {
    if (hasItems_.back()) out_ += ',';
    hasItems_.back() = true;
  }
  if (breakPending_) out_ += '\n';
  breakPending_ = false;
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  hasItems_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  // Needs a matching Open: popping an empty stack is undefined. A pending break goes before the
  // bracket without a comma, as no item follows.
  hasItems_.pop_back();
  if (breakPending_) out_ += '\n';
  breakPending_ = false;
  out_ += bracket;
}

void JsonWriter::BeginObject() {
  Open('{');
}
void JsonWriter::EndObject() {
  Close('}');
}
void JsonWriter::BeginArray() {
  Open('[');
}
void JsonWriter::EndArray() {
  Close(']');
}

// The name goes out unescaped, so it must hold no quote, backslash or control character. A value
// must follow, since afterKey_ makes the next item skip its comma.
void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  out_ += '"';
  out_ += name;
  out_ += "\":";
  afterKey_ = true;
}

void JsonWriter::Int(long long v) {
  BeforeValue();
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::Number(double v) {
  BeforeValue();
  // JSON has no infinity or NaN; null keeps the member in place.
  if (!std::isfinite(v)) {
    out_ += "null";
    return;
  }
  char buf[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same double.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::Bool(bool v) {
  BeforeValue();
  out_ += v ? "true" : "false";
}

void JsonWriter::String(std::u16string_view s) {
  BeforeValue();
  out_ += '"';
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsHigh(c) && i + 1 < s.size() && IsLow(s[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      AppendUtf8(out_, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else if (IsHigh(c) || IsLow(c)) {
      // A surrogate without its partner has no valid UTF-8 form; the escape keeps its value.
      AppendEscape(out_, c);
    } else if (c == u'"') {
      out_ += "\\\"";
    } else if (c == u'\\') {
      out_ += "\\\\";
    } else if (c == u'\n') {
      out_ += "\\n";
    } else if (c == u'\r') {
      out_ += "\\r";
    } else if (c == u'\t') {
      out_ += "\\t";
    } else if (c < 0x20) {
      AppendEscape(out_, c);
    } else {
      AppendUtf8(out_, c);
    }
  }
  out_ += '"';
}

// Only notes the break: it is written before the next item or closing bracket, and repeated calls
// in between give one line end.
void JsonWriter::LineBreak() {
  breakPending_ = true;
}

}  // namespace vorn::cli
