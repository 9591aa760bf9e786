// S_EntAll's walk cut into pieces. Each later piece passes over the entries before it deciding
// only attribute lines, which leaves it the change-suppression state a single walk has there,
// then writes its own entries into a model of its own; the lines are joined in order and the
// model takes the state the last piece ends with.
//
// Escape is asked on the calling thread only, at the positions a single walk asks at: during
// its own piece, then at each later position once the piece writing it has got there. When it
// is held at a position of a later piece, the pieces stop and the state at that position is
// found by passing from the piece's start to it, so the lines that follow the discarded walk
// are those of a single walk stopped there.
#include <vorn/Gaibu.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "EscapePoll.h"
#include "Pieces.h"
#include "Platform.h"

namespace vorn {

namespace {

// A later piece: its model, the state it starts writing from, and how far it has got.
struct LaterPiece {
  int from = 0;
  int to = 0;
  TJGdata model;
  TJGstate start;
  std::atomic<int> reached{0};  // positions before this one are written
  std::atomic<bool> ended{false};
};

}  // namespace

int TJGdata::S_EntPieces(const TWalk& w, const std::vector<std::size_t>& ends) {
  std::vector<std::unique_ptr<LaterPiece>> later;
  for (std::size_t j = 1; j < ends.size(); ++j) {
    auto piece = std::make_unique<LaterPiece>();
    piece->from = static_cast<int>(ends[j - 1]);
    piece->to = static_cast<int>(ends[j]);
    piece->reached = piece->from;
    static_cast<TJGstate&>(piece->model) = *this;
    later.push_back(std::move(piece));
  }
  // The same walk deciding only the attribute lines.
  const TWalk pass{w.src, w.a1, w.a2, w.a3, w.a4, w.a5, w.a6, w.a7, w.a8, false};
  std::atomic<bool> stop{false};
  int escapedAt = -1;
  std::size_t escapedIn = 0;  // 0: the calling thread's own piece

  const auto write = [&](std::size_t j) {
    if (j == 0) {
      escapedAt = S_EntRange(w, 0, static_cast<int>(ends[0]), true);
      if (escapedAt >= 0) stop = true;
      return;
    }
    LaterPiece& piece = *later[j - 1];
    struct Ended {
      LaterPiece& piece;
      ~Ended() { piece.ended = true; }
    } ended{piece};
    TJGdata& m = piece.model;
    m.S_EntRange(pass, 0, piece.from, false);
    m.StopGaibu();
    piece.start = m;
    for (int i = piece.from; i < piece.to && !stop; ++i) {
      m.S_EntRange(w, i, i + 1, false);
      piece.reached.store(i + 1, std::memory_order_release);
    }
  };
  const auto askEscape = [&] {
    for (std::size_t j = 1; j <= later.size() && !stop; ++j) {
      LaterPiece& piece = *later[j - 1];
      for (int i = piece.from; i < piece.to && !stop; ++i) {
        if (!PollDue(i)) continue;
        while (piece.reached.load(std::memory_order_acquire) < i && !piece.ended)
          std::this_thread::yield();
        if (EscPoll && EscPoll()) {
          escapedAt = i;
          escapedIn = j;
          stop = true;
        }
      }
    }
  };
  pieces::Run(ends.size(), write, askEscape);

  if (escapedAt >= 0) {
    if (escapedIn > 0) {
      const LaterPiece& piece = *later[escapedIn - 1];
      static_cast<TJGstate&>(*this) = piece.start;
      S_EntRange(pass, piece.from, escapedAt, false);
      StopGaibu();
    }
    return escapedAt;
  }
  for (const auto& piece : later) t_Mem.append(std::move(piece->model.t_Mem));
  static_cast<TJGstate&>(*this) = std::move(later.back()->model);
  later.clear();
  platform::ReleaseFreeMemory();
  return -1;
}

}  // namespace vorn
