// Conversion between UTF-16 and a double-byte ANSI code page through tables that iconv fills:
// the decoding table whole when the codec is made, the encoding table character by character
// as characters are met. Gives exactly what converting with iconv gives, without a call into
// iconv per character.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform {

class AnsiCodec {
 public:
  // The code page as iconv names it ("CP932"). Without it, only ASCII converts.
  explicit AnsiCodec(const char* codePage);

  // UTF-16 from the code page's bytes; nullopt when a byte or a sequence is not valid in it,
  // or a lead byte ends the bytes.
  std::optional<std::u16string> Decode(std::string_view bytes) const;

  // The code page's bytes; a character it cannot hold, a lone surrogate and a surrogate pair
  // become one '?'. So does a character outside ASCII that iconv maps to an ASCII byte (such
  // as U+00A5), which would otherwise read back as another character.
  std::string Encode(std::u16string_view text) const;

 private:
  // What a byte starts: a whole character, the first of two bytes, or nothing valid.
  enum class Lead : std::uint8_t { Invalid, Single, Double };

  const char* codePage_;
  std::array<Lead, 256> lead_{};
  std::array<char16_t, 256> single_{};
  // Index lead * 256 + trail; 0 marks a pair that is not valid.
  std::unique_ptr<std::array<char16_t, 65536>> double_;
  // Per UTF-16 code unit: 0 not yet known, 1 not held, else the byte (below 0x100) or the
  // two bytes (lead * 256 + trail). Filled as characters are met, by any thread.
  mutable std::unique_ptr<std::array<std::atomic<std::uint16_t>, 65536>> encoded_;
};

}  // namespace vorn::platform
