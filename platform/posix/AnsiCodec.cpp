#include "AnsiCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace vorn::platform {
namespace {

constexpr char kDefaultChar = '?';
constexpr std::uint16_t kUnknown = 0;
constexpr std::uint16_t kNotHeld = 1;

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts the whole of `in` in one call into out (at most 8 bytes); the byte count, or
  // -1 with errno set when it cannot.
  int Convert(std::string_view in, char (&out)[8]) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());  // iconv never writes through its input
    std::size_t srcLeft = in.size();
    char* dst = out;
    std::size_t dstLeft = sizeof out;
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return -1;
    return static_cast<int>(dst - out);
  }

 private:
  iconv_t cd_;
};

// The one UTF-16 code unit that `bytes` decode to, or 0 when they are not one whole valid
// character; errno tells an incomplete sequence (EINVAL) from an invalid one.
char16_t DecodeOne(Iconv& decoder, std::string_view bytes) {
  char out[8];
  errno = 0;
  if (decoder.Convert(bytes, out) != 2) return 0;
  return static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                               static_cast<unsigned char>(out[1]) << 8);
}

}  // namespace

AnsiCodec::AnsiCodec(const char* codePage)
    : codePage_(codePage),
      encoded_(std::make_unique<std::array<std::atomic<std::uint16_t>, 65536>>()) {
  for (int b = 0; b < 0x80; ++b) {
    lead_[static_cast<std::size_t>(b)] = Lead::Single;
    single_[static_cast<std::size_t>(b)] = static_cast<char16_t>(b);
  }
  Iconv decoder("UTF-16LE", codePage);
  if (!decoder.Ok()) return;
  double_ = std::make_unique<std::array<char16_t, 65536>>();
  for (int b = 0x80; b < 0x100; ++b) {
    const char first = static_cast<char>(b);
    if (const char16_t c = DecodeOne(decoder, {&first, 1}); c != 0) {
      lead_[static_cast<std::size_t>(b)] = Lead::Single;
      single_[static_cast<std::size_t>(b)] = c;
    } else if (errno == EINVAL) {
      lead_[static_cast<std::size_t>(b)] = Lead::Double;
      for (int t = 0; t < 0x100; ++t) {
        const char pair[2] = {first, static_cast<char>(t)};
        (*double_)[static_cast<std::size_t>(b << 8 | t)] = DecodeOne(decoder, {pair, 2});
      }
    }
  }
}

std::optional<std::u16string> AnsiCodec::Decode(std::string_view bytes) const {
  std::u16string text;
  text.resize(bytes.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      text[n++] = b;
      continue;
    }
    switch (lead_[b]) {
      case Lead::Single:
        text[n++] = single_[b];
        break;
      case Lead::Double: {
        if (i + 1 == bytes.size()) return std::nullopt;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        const char16_t c = (*double_)[static_cast<std::size_t>(b << 8 | trail)];
        if (c == 0) return std::nullopt;
        text[n++] = c;
        break;
      }
      case Lead::Invalid:
        return std::nullopt;
    }
  }
  text.resize(n);
  return text;
}

std::string AnsiCodec::Encode(std::u16string_view text) const {
  std::string out(text.size() * 2, '\0');  // no code unit takes more than two bytes
  char* p = out.data();
  std::unique_ptr<Iconv> encoder;  // opened at the first character not yet in the table
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      // No character beyond the BMP exists in a double-byte code page: a pair is one
      // character it cannot hold.
      if (c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        ++i;
      }
      *p++ = kDefaultChar;
      continue;
    }
    std::atomic<std::uint16_t>& slot = (*encoded_)[c];
    std::uint16_t code = slot.load(std::memory_order_relaxed);
    if (code == kUnknown) {
      if (!encoder) encoder = std::make_unique<Iconv>(codePage_, "UTF-16LE");
      const char unit[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
      char mapped[8];
      const int size = encoder->Ok() ? encoder->Convert({unit, 2}, mapped) : -1;
      const auto byte = [&](int k) { return static_cast<unsigned char>(mapped[k]); };
      // A single ASCII byte for a character outside ASCII would change the text.
      if (size == 1 && byte(0) >= 0x80) {
        code = byte(0);
      } else if (size == 2) {
        code = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
      } else {
        code = kNotHeld;
      }
      slot.store(code, std::memory_order_relaxed);
    }
    if (code == kNotHeld) {
      *p++ = kDefaultChar;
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

}  // namespace vorn::platform
