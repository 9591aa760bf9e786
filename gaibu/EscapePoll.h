// When a walk over stored entities asks whether the user holds Escape.
#pragma once

namespace vorn {

// Every 100th position of a walk asks.
inline bool PollDue(int pos) {
  return pos % 100 == 0;
}

}  // namespace vorn
