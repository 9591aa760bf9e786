// The one place where a long piece of work of the model reports how far it has got, asks
// whether the user holds Escape, and stops: the stored-entity walks, in pieces or whole, the
// polyline walk, and reading. Both are asked on the calling thread only.
#pragma once

#include <vorn/Gaibu.h>

#include <cstdint>

namespace vorn {

class TRunner {
 public:
  // Work of total units (entries, or bytes of text): progress is reported from 0.
  TRunner(const TJGdata& jg, TWork work, std::int64_t total)
      : jg_(jg), progress_{work, 0, total}, step_(total / kSteps + 1), next_(step_) {
    Report();
  }
  TRunner(const TRunner&) = delete;
  TRunner& operator=(const TRunner&) = delete;

  // The work has ended, stopped or not: the last report has done equal to total, and no
  // report before it has.
  void End() {
    if (progress_.done == progress_.total) return;
    progress_.done = progress_.total;
    Report();
  }

  // The units before done are done. Reported when progress has moved by a step since the last
  // report; done never goes back, and reaches total only at the end.
  void Reach(std::int64_t done) {
    if (done < next_ || done >= progress_.total) return;
    progress_.done = done;
    next_ = done + step_;
    Report();
  }

  // Every 100th position of a walk asks Escape.
  static bool Due(int position) { return position % 100 == 0; }

  // Asks at a due position, once the walk has come to it, which is its progress: true, from
  // then on, once Escape was reported, and the walk stops there.
  bool StopAt(int position) {
    if (!stopped() && Due(position)) {
      Reach(position);
      Ask(position);
    }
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
  // At most this many reports between the first and the last.
  static constexpr std::int64_t kSteps = 100;

  void Ask(int position) {
    if (jg_.EscPoll && jg_.EscPoll()) stoppedAt_ = position;
  }
  void Report() const {
    if (jg_.OnProgress) jg_.OnProgress(progress_);
  }

  const TJGdata& jg_;
  TProgress progress_;
  std::int64_t step_;
  std::int64_t next_;
  int stoppedAt_ = -1;
};

}  // namespace vorn
