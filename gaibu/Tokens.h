// The tokens of one input line: up to 400 texts kept in one reused buffer.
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
  // ignored.
  void Split(std::u16string_view s);

  // The token count: the index of the token being filled at the end of the line, plus one.
  int n() const { return n_; }
  // Token k, empty when k is not below n().
  std::u16string_view operator[](int k) const {
    if (k < 0 || k >= n_) return {};
    return std::u16string_view(buf_).substr(start_[k], start_[k + 1] - start_[k]);
  }

 private:
  std::u16string buf_;
  std::array<std::uint32_t, kMax + 1> start_{};
  int n_ = 0;
};

}  // namespace vorn
