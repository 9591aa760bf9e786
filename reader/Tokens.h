// The tokens of one input line: up to 400 texts, kept as places in the line itself when each
// is an unbroken run of it, else copied into one reused buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

class Tokens {
 public:
  static constexpr int kMax = 400;

  // Splits one line: blanks (and tabs) outside quotes separate tokens; a double quote, or the
  // first "=" (which is kept), switches to quoted mode for the rest of the line; other
  // control characters are dropped; a surrogate pair stays whole. Tokens past the 400th are
  // ignored. The tokens may refer to the line, which must outlive their use.
  void Split(std::u16string_view s);

  // The token count: the index of the token being filled at the end of the line, plus one.
  int n() const { return n_; }
  // Token k, empty when k is not below n().
  std::u16string_view operator[](int k) const {
    if (k < 0 || k >= n_) return {};
    return {text_ + begin_[k], end_[k] - begin_[k]};
  }

 private:
  // The two ways of keeping the tokens that one split of the line fills: places in the line,
  // or copies in buf_ when a control character or a quote breaks a token.
  class InPlace;
  class Copying;

  const char16_t* text_ = nullptr;
  std::u16string buf_;
  std::array<std::uint32_t, kMax> begin_{};
  std::array<std::uint32_t, kMax> end_{};
  int n_ = 0;
};

}  // namespace vorn
