// JSON text: numbers locale-free by std::to_chars, texts from UTF-16.
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "Utf16.h"

namespace vorn {

namespace {

// Builds one JSON text by appending to a single string. Values, keys and opening brackets first
// pass through BeforeValue, which adds the comma and any pending line break. A stack keeps one
// flag per open object or array, set once it holds an item. Callers must pair each Begin with its
// End and follow each Key with one value.
void AppendEscape(std::string& out, char16_t c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

}  // namespace

void JsonWriter::BeforeValue() {
  // The comma and break went in before the key's name, so its value follows the colon directly.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasItems_.empty()) {
    if (hasItems_.back()) out_ += ',';
    hasItems_.back() = true;
  }
  // The break comes after the comma, so a line ends with the comma and the next starts with the
  // item.
  if (breakPending_) out_ += '\n';
  breakPending_ = false;
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  hasItems_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  // Needs an open bracket, since popping an empty vector is undefined.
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

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  out_ += '"';
  // Copied without escaping, so the name must hold no quote, backslash or control character.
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
  if (!std::isfinite(v)) {
    out_ += "null";
    return;
  }
  // The longest shortest-form double takes 24 characters, as in -1.7976931348623157e+308.
  char buf[32];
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
  for (std::size_t i = 0; i < s.size();) {
    const CodePoint c = CodePointAt(s, i);
    i += c.units;
    // UTF-8 cannot encode a lone surrogate, so its code unit is kept as an escape.
    if (c.lone) {
      AppendEscape(out_, static_cast<char16_t>(c.value));
    } else if (c.value == U'"') {
      out_ += "\\\"";
    } else if (c.value == U'\\') {
      out_ += "\\\\";
    } else if (c.value == U'\n') {
      out_ += "\\n";
    } else if (c.value == U'\r') {
      out_ += "\\r";
    } else if (c.value == U'\t') {
      out_ += "\\t";
    } else if (c.value < 0x20) {
      AppendEscape(out_, static_cast<char16_t>(c.value));
    } else {
      char bytes[4];
      out_.append(bytes, PutUtf8(bytes, c.value));
    }
  }
  out_ += '"';
}

void JsonWriter::LineBreak() {
  breakPending_ = true;
}

}  // namespace vorn
