// Where a walk of the model's stored entities asks whether the user holds Escape, and where
// it stops: the one place for the stored-entity walk, in pieces or whole, and the polyline
// walk. It is asked on the calling thread only.
#pragma once

#include <vorn/Gaibu.h>

namespace vorn {

class TEscapeRunner {
 public:
  explicit TEscapeRunner(const TJGdata& jg) : jg_(jg) {}

  // Every 100th position of a walk asks.
  static bool Due(int position) { return position % 100 == 0; }

  // Asks at a due position, once the walk has come to it: true, from then on, once Escape was
  // reported, and the walk stops there.
  bool StopAt(int position) {
    if (!stopped() && Due(position)) Ask(position);
    return stopped();
  }
  // Asks now, wherever the walk stands (before each polyline group); position is where a
  // stopped walk is said to have stopped.
  bool StopBefore(int position) {
    if (!stopped()) Ask(position);
    return stopped();
  }

  bool stopped() const { return stoppedAt_ >= 0; }
  // The position where Escape was reported, or -1.
  int stoppedAt() const { return stoppedAt_; }

 private:
  void Ask(int position) {
    if (jg_.EscPoll && jg_.EscPoll()) stoppedAt_ = position;
  }

  const TJGdata& jg_;
  int stoppedAt_ = -1;
};

}  // namespace vorn
