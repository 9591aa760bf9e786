#include "Tokens.h"

namespace vorn {

void Tokens::Split(std::u16string_view s) {
  if (!SplitInPlace(s)) SplitCopying(s);
}

// Without control characters every token is an unbroken run of the line: the runs between
// blanks, and after a quote or from an "=" the rest of the line.
bool Tokens::SplitInPlace(std::u16string_view s) {
  text_ = s.data();
  const char16_t* const start = s.data();
  const char16_t* const end = start + s.size();
  const auto at = [start](const char16_t* p) { return static_cast<std::uint32_t>(p - start); };
  const char16_t* p = start;
  int i = 0;
  begin_[0] = 0;
  while (p != end) {
    while (p != end && *p > u' ' && *p != u'"' && *p != u'=') ++p;
    if (p == end) break;
    const char16_t c = *p;
    if (c == u' ') {
      // A blank closes a non-empty token; past the last slot the line is done.
      if (at(p) != begin_[i]) {
        end_[i] = at(p);
        if (i + 1 == kMax) {
          n_ = kMax;
          return true;
        }
        ++i;
      }
      begin_[i] = at(++p);
      continue;
    }
    if (c < u' ') return false;
    if (c == u'"') {
      // The quote is dropped and the rest of the line joins the token: one run only when
      // the token is still empty.
      if (at(p) != begin_[i]) return false;
      begin_[i] = at(++p);
    }
    // "=" stays in its token, which takes the rest of the line.
    for (const char16_t* q = p; q != end; ++q) {
      if (*q < u' ') return false;
    }
    p = end;
    break;
  }
  end_[i] = at(p);
  n_ = i + 1;
  return true;
}

void Tokens::SplitCopying(std::u16string_view s) {
  buf_.clear();
  buf_.reserve(s.size());  // token text never exceeds the line, so nothing reallocates below
  const auto size = [this] { return static_cast<std::uint32_t>(buf_.size()); };
  int i = 0;
  begin_[0] = 0;
  // A blank outside quotes closes a non-empty token; past the last slot the line is done.
  auto blank = [&]() -> bool {
    if (size() == begin_[i]) return true;
    end_[i] = size();
    if (i + 1 == kMax) return false;
    ++i;
    begin_[i] = size();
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
  end_[i] = size();
  n_ = i + 1;
  text_ = buf_.data();
}

}  // namespace vorn
