#include "Tokens.h"

namespace vorn {

void Tokens::Split(std::u16string_view s) {
  buf_.clear();
  buf_.reserve(s.size());  // token text never exceeds the line, so nothing reallocates below
  int i = 0;
  start_[0] = 0;
  // A blank outside quotes closes a non-empty token; past the last slot the line is done.
  auto blank = [&]() -> bool {
    if (buf_.size() == start_[i]) return true;
    if (i + 1 == kMax) return false;
    ++i;
    start_[i] = static_cast<std::uint32_t>(buf_.size());
    return true;
  };
  // Everything but control characters, from p to the end, in the token.
  auto quoted = [&](const char16_t* p, const char16_t* end) {
    while (p != end) {
      const char16_t* run = p;
      while (p != end && *p >= u' ') ++p;
      buf_.append(run, static_cast<std::size_t>(p - run));
      if (p != end) ++p;
    }
  };
  // A run of characters that are neither blanks nor control characters nor '"' nor '=' goes
  // into the token as it is: half-width ones as themselves, others (a surrogate pair or a
  // lone surrogate included) as they stand.
  const char16_t* p = s.data();
  const char16_t* const end = p + s.size();
  while (p != end) {
    const char16_t* run = p;
    while (p != end && *p > u' ' && *p != u'"' && *p != u'=') ++p;
    buf_.append(run, static_cast<std::size_t>(p - run));
    if (p == end) break;
    const char16_t c = *p++;
    if (c == u' ' || c == u'\t') {
      if (!blank()) break;
    } else if (c == u'"') {
      quoted(p, end);  // the quote itself is not kept
      break;
    } else if (c == u'=') {
      buf_.push_back(c);
      quoted(p, end);
      break;
    }
    // Any other control character is dropped.
  }
  n_ = i + 1;
  start_[n_] = static_cast<std::uint32_t>(buf_.size());
}

}  // namespace vorn
