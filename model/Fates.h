// What becomes of each stored record in a write-back, found once, array by array, by the
// rules the writer itself applies: the loss report counts them, the plan of the write-back
// leaves out the records they name, and the change report looks closer only at the records
// with a value that changes. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>
#include <vorn/Losses.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vorn {

class TFates {
 public:
  static constexpr std::uint8_t kComesBack = 0;
  static constexpr std::uint8_t kNotHeld = 0x7F;  // it comes back, its texts losing characters
  // With kComesBack or kNotHeld: a value comes back different (the change report names it),
  // besides the group a line of a polyline comes back in, which its position decides.
  static constexpr std::uint8_t kChanges = 0x80;

  // Loss(fate) is kComesBack, kNotHeld, or 1 + the rule (TLeftOut) that leaves the record out;
  // an entry that names no stored record is left out by NoRecord.
  std::uint8_t Of(const TEntNo& e) const {
    const bool known = e.yn >= 0 && static_cast<std::size_t>(e.yn) < byKind_.size();
    const auto* f = known ? &byKind_[static_cast<std::size_t>(e.yn)] : nullptr;
    return f != nullptr && e.no >= 0 && static_cast<std::size_t>(e.no) < f->size()
               ? (*f)[static_cast<std::size_t>(e.no)]
               : static_cast<std::uint8_t>(1 + static_cast<int>(TLeftOut::NoRecord));
  }
  static std::uint8_t Loss(std::uint8_t fate) { return fate & 0x7F; }
  static bool LeftOut(std::uint8_t fate) {
    return Loss(fate) != kComesBack && Loss(fate) != kNotHeld;
  }
  static bool Changes(std::uint8_t fate) { return (fate & kChanges) != 0; }

 private:
  friend  // Large models are found in pieces on the machine's cores.
      TFates
      FindFates(const TJGdata& jg);
  std::array<std::vector<std::uint8_t>, 16> byKind_;
};

// Large models are found in pieces on the machine's cores.
TFates FindFates(const TJGdata& jg);

// The loss report from the fates of jg's records.
TLossReport CountLosses(const TJGdata& jg, const TFates& fates);

}  // namespace vorn
