// The names of the temporary files being written, in a fixed table that a signal handler may
// read: claiming and releasing a slot are lock-free atomic steps, and nothing allocates.
#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

namespace vorn::platform {

template <class Char>
class TempRegistry {
 public:
  static constexpr int kSlots = 16;             // saves under way at once that can be removed
  static constexpr std::size_t kLength = 4096;  // longest name kept, its NUL included

  // Takes a free slot for name; -1 when none is free or the name is too long: that save then
  // cannot be removed by Remove.
  int Claim(std::basic_string_view<Char> name) noexcept {
    if (name.size() >= kLength) return -1;
    for (int i = 0; i < kSlots; ++i) {
      Slot& slot = slots_[i];
      int expected = kFree;
      if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
      name.copy(slot.name, name.size());
      slot.name[name.size()] = Char{};
      slot.state.store(kNamed, std::memory_order_release);
      return i;
    }
    return -1;
  }

  // Gives the slot back once its file is renamed or removed. A slot that Remove has taken stays
  // taken: the process is ending.
  void Release(int i) noexcept {
    if (i < 0) return;
    int expected = kNamed;
    slots_[i].state.compare_exchange_strong(expected, kFree);
  }

  // Calls remove(name) for every named slot, each at most once.
  template <class F>
  void Remove(F&& remove) noexcept {
    for (Slot& slot : slots_) {
      int expected = kNamed;
      if (slot.state.compare_exchange_strong(expected, kRemoved)) remove(slot.name);
    }
  }

 private:
  static constexpr int kFree = 0, kFilling = 1, kNamed = 2, kRemoved = 3;
  static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may use the table");

  struct Slot {
    std::atomic<int> state{kFree};
    Char name[kLength];
  };
  Slot slots_[kSlots];
};

}  // namespace vorn::platform
