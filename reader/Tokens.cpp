#include "Tokens.h"

namespace vorn {
namespace {

// The one definition of how a line splits, for both ways of keeping its tokens. Out takes runs
// of the line that belong to the current token (Run, false when it cannot keep one) and the
// blanks that close it (Blank, false when the last slot is filled and the line is done). A
// blank or tab outside quotes separates tokens; a double quote (dropped) or an "=" (kept)
// puts the rest of the line in the current token; control characters are dropped.
template <class Out>
bool Scan(std::u16string_view s, Out& out) {
  const char16_t* p = s.data();
  const char16_t* const end = p + s.size();
  // Everything but control characters, from p to the end, in the current token.
  const auto rest = [&](const char16_t* q) {
    while (q != end) {
      const char16_t* run = q;
      while (q != end && *q >= u' ') ++q;
      if (!out.Run(run, q)) return false;
      if (q != end) ++q;
    }
    return true;
  };
  while (p != end) {
    // A run of characters that are neither blanks nor control characters nor '"' nor '='
    // goes into the token as it stands (a surrogate pair, or a lone surrogate, included).
    const char16_t* run = p;
    while (p != end && *p > u' ' && *p != u'"' && *p != u'=') ++p;
    if (!out.Run(run, p)) return false;
    if (p == end) break;
    const char16_t c = *p++;
    if (c == u' ' || c == u'\t') {
      if (!out.Blank()) return true;
    } else if (c == u'"') {
      return rest(p);
    } else if (c == u'=') {
      return out.Run(p - 1, p) && rest(p);
    }
  }
  return true;
}

}  // namespace

// The tokens as places in the line: every run of a token must follow the one before it in the
// line, as it does unless a control character or a quote stands inside a token.
class Tokens::InPlace {
 public:
  InPlace(Tokens& t, const char16_t* start) : t_(t), start_(start) {
    t_.begin_[0] = t_.end_[0] = 0;
  }

  bool Run(const char16_t* a, const char16_t* b) {
    if (a == b) return true;
    const auto from = static_cast<std::uint32_t>(a - start_);
    if (t_.begin_[i_] == t_.end_[i_]) {
      t_.begin_[i_] = from;
    } else if (from != t_.end_[i_]) {
      return false;
    }
    t_.end_[i_] = static_cast<std::uint32_t>(b - start_);
    return true;
  }
  bool Blank() {
    if (t_.begin_[i_] == t_.end_[i_]) return true;
    if (i_ + 1 == kMax) return false;
    ++i_;
    t_.begin_[i_] = t_.end_[i_] = 0;
    return true;
  }
  int Count() const { return i_ + 1; }

 private:
  Tokens& t_;
  const char16_t* const start_;
  int i_ = 0;
};

// The tokens copied into the reused buffer, each run appended to its token.
class Tokens::Copying {
 public:
  explicit Copying(Tokens& t) : t_(t) {
    t_.buf_.clear();
    t_.begin_[0] = t_.end_[0] = 0;
  }

  bool Run(const char16_t* a, const char16_t* b) {
    t_.buf_.append(a, static_cast<std::size_t>(b - a));
    t_.end_[i_] = Size();
    return true;
  }
  bool Blank() {
    if (t_.begin_[i_] == t_.end_[i_]) return true;
    if (i_ + 1 == kMax) return false;
    ++i_;
    t_.begin_[i_] = t_.end_[i_] = Size();
    return true;
  }
  int Count() const { return i_ + 1; }

 private:
  std::uint32_t Size() const { return static_cast<std::uint32_t>(t_.buf_.size()); }

  Tokens& t_;
  int i_ = 0;
};

void Tokens::Split(std::u16string_view s) {
  InPlace places(*this, s.data());
  if (Scan(s, places)) {
    n_ = places.Count();
    text_ = s.data();
    return;
  }
  buf_.reserve(s.size());  // token text never exceeds the line, so nothing reallocates below
  Copying copies(*this);
  Scan(s, copies);
  n_ = copies.Count();
  text_ = buf_.data();
}

}  // namespace vorn
