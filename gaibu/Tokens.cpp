#include "Tokens.h"

namespace vorn {

namespace {
bool IsHalfWidthUnit(char16_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}
bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
}  // namespace

void Tokens::Split(std::u16string_view s) {
  buf_.clear();
  buf_.reserve(s.size());  // token text never exceeds the line, so nothing reallocates below
  int i = 0;
  start_[0] = 0;
  bool quoted = false;
  // A blank outside quotes closes a non-empty token; past the last slot the line is done.
  auto blank = [&]() -> bool {
    if (buf_.size() == start_[i]) return true;
    if (i + 1 == kMax) return false;
    ++i;
    start_[i] = static_cast<std::uint32_t>(buf_.size());
    return true;
  };
  for (std::size_t j = 0; j < s.size(); ++j) {
    const char16_t c = s[j];
    if (IsHalfWidthUnit(c)) {
      if (c == u'"' && !quoted) {
        quoted = true;
      } else if (c == u'=' && !quoted) {
        buf_.push_back(c);
        quoted = true;
      } else if (c == u' ' && !quoted) {
        if (!blank()) break;
      } else {
        buf_.push_back(c);
      }
    } else if (c < 0x20) {
      if (c == u'\t' && !quoted && !blank()) break;
    } else if (IsHighSurrogate(c) && j + 1 < s.size() && IsLowSurrogate(s[j + 1])) {
      buf_.push_back(c);
      buf_.push_back(s[++j]);
    } else {
      buf_.push_back(c);
    }
  }
  n_ = i + 1;
  start_[n_] = static_cast<std::uint32_t>(buf_.size());
}

}  // namespace vorn
