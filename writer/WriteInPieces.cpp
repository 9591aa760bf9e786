// S_EntAll's walk, in pieces when it is large. Each piece writes its stretch of the reading
// order into a writer of its own: it first follows the writer's state over the entries before
// its stretch, keeping no line, which leaves it the change-suppression state a single walk has
// there. The model is only read while the pieces run; their lines are then joined in order and
// the model takes the state the last piece ends with. With one piece this is simply the walk.
//
// Escape is asked on the calling thread only, at the positions a single walk asks at: during
// the piece it writes itself, then at each later position once the piece writing it has got
// there, sleeping until it has. When Escape is held at a position, the pieces stop,
// every line goes, and the model's writer, which is still at the walk's start, follows the
// walk up to that position: what comes after is what follows a single walk stopped there.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "ModelInternals.h"
#include "Pieces.h"
#include "Runner.h"
#include "StoredOutput.h"

namespace vorn {

namespace {

// Walks of fewer entities stay whole. Following the state over an entity costs about this
// share of writing it.
constexpr std::size_t kWriteThreshold = 20000;
constexpr double kFollowCost = 0.1;

// A piece: its stretch of the reading order, its writer, and how far it has written.
struct Piece {
  int from = 0;
  int to = 0;
  TJGdata writer;
  std::atomic<int> reached{0};  // the entries before this position are written
  std::mutex waiting;           // with moved: wakes the poll waiting for a due position
  std::condition_variable moved;

  // Everything before position i is written. The poll only ever waits for a due position or
  // the end, so only those wake it.
  void Reach(int i) {
    reached.store(i, std::memory_order_release);
    if (!TRunner::Due(i) && i != to) return;
    { const std::lock_guard<std::mutex> lock(waiting); }
    moved.notify_all();
  }
  // Blocks until the entries before position i are written, or the piece has ended.
  void Await(int i) {
    std::unique_lock<std::mutex> lock(waiting);
    moved.wait(lock, [&] {
      const int seen = reached.load(std::memory_order_acquire);
      return seen >= i || seen >= to;
    });
  }
};

}  // namespace

int WalkEntries(TJGdata& jg, const TWalk& w) {
  const auto ends =
      pieces::Ends(static_cast<std::size_t>(std::max(jg.EntN, 0)),
                   TModelInternals::PieceEntities(jg), kWriteThreshold, kFollowCost, jg.MaxThreads);
  std::vector<std::unique_ptr<Piece>> pieces(ends.size());
  for (std::size_t j = 0; j < ends.size(); ++j) {
    auto& piece = pieces[j] = std::make_unique<Piece>();
    piece->from = j == 0 ? 0 : static_cast<int>(ends[j - 1]);
    piece->to = static_cast<int>(ends[j]);
    piece->reached = piece->from;
    piece->writer.State() = jg.State();
  }
  std::atomic<bool> stop{false};
  TRunner runner(jg, TWork::Writing, jg.EntN);
  // Asked on the calling thread only; the pieces see the stop.
  const auto escape = [&](int i) {
    if (runner.StopAt(i)) stop = true;
    return runner.stopped();
  };

  const auto write = [&](std::size_t j) {
    Piece& piece = *pieces[j];
    struct Ended {
      Piece& piece;
      ~Ended() { piece.Reach(piece.to); }
    } ended{piece};
    FollowEntries(piece.writer, w, 0, piece.from);
    for (int i = piece.from; i < piece.to && !stop; ++i) {
      // The first piece is the calling thread's own: it asks as it goes.
      if (j == 0 && escape(i)) break;
      WriteEntry(piece.writer, w, i);
      piece.Reach(i + 1);
    }
  };
  const auto askLater = [&] {
    for (std::size_t j = 1; j < pieces.size() && !stop; ++j) {
      Piece& piece = *pieces[j];
      for (int i = piece.from; i < piece.to && !stop; ++i) {
        if (!TRunner::Due(i)) continue;
        piece.Await(i);
        escape(i);
      }
    }
  };
  pieces::Run(pieces.size(), jg.MaxThreads, write, askLater);

  if (runner.stopped()) {
    FollowEntries(jg, w, 0, runner.stoppedAt());
    jg.StopGaibu();
  } else {
    for (auto& piece : pieces) {
      jg.t_Mem.append(std::move(piece->writer.t_Mem));
      jg.State() = std::move(piece->writer.State());
    }
  }
  runner.End();
  return runner.stoppedAt();
}

}  // namespace vorn
