// Reading a text, in pieces when it is large. Piece 0 reads the start of the text into the
// model itself; each later piece first follows the state over the text before it, dropping
// what the lines yield, then reads its own lines into a model of its own. Only the text is
// shared, and it is only read. The records are joined in file order and the model takes the
// state the last piece ends with, so reading order, counts and settings are a single pass's.
// With one piece this is simply a read of the whole text.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Lines.h"
#include "ModelInternals.h"
#include "Pieces.h"
#include "Platform.h"
#include "ReadLine.h"
#include "ReadSource.h"
#include "Runner.h"
#include "Tokens.h"

namespace vorn {

namespace {

// The text is decoded a chunk at a time into memory that stays small and is reused. A text of
// less than a chunk is read whole; after its first chunk a piece judges how many records it
// will hold. Following the state over a unit costs about kFollowCost of reading it (0.43 in
// instructions on a generated drawing: following builds no records and skips most lines).
constexpr std::size_t kChunk = std::size_t{1} << 20;
constexpr double kFollowCost = 0.4;

// The bytes of the text the pieces have read so far, told to the runner by the piece on the
// calling thread; the others only count. Following the state over the text before a piece
// reads nothing.
class ReadCount {
 public:
  ReadCount(std::atomic<std::int64_t>& read, TRunner* runner) : read_(read), runner_(runner) {}
  void Add(std::size_t bytes) const {
    const auto n = static_cast<std::int64_t>(bytes);
    const std::int64_t now = read_.fetch_add(n, std::memory_order_relaxed) + n;
    if (runner_ != nullptr) runner_->Reach(now);
  }

 private:
  std::atomic<std::int64_t>& read_;
  TRunner* runner_;
};

// Calls f(line) for every line of the body's bytes [begin, end), a chunk at a time, and
// done(bytes) after each chunk.
template <class F, class Done>
void ForEachSourceLine(const codec::EncodedText& text, std::size_t begin, std::size_t end, F&& f,
                       Done&& done) {
  std::u16string buffer;
  while (begin < end) {
    const std::size_t next = std::min(end, codec::LineFeedCut(text, std::min(end, begin + kChunk)));
    platform::DecodeChunk(text, begin, next, buffer);
    ForEachLine(buffer, f);
    done(next - begin);
    begin = next;
  }
}

// Reads the lines [begin, end) into the model: each record is stored, each line reported.
void ReadLines(TJGdata& jg, const codec::EncodedText& text, std::size_t begin, std::size_t end,
               TReadReport& report, const ReadCount& count) {
  Tokens t;
  TNewRecord record;
  const auto list = [&report](int& count, std::vector<int>& first) {
    ++count;
    if (first.size() < TReadReport::kListed) first.push_back(report.lines);
  };
  ForEachSourceLine(
      text, begin, end,
      [&](std::u16string_view line) {
        ++report.lines;
        switch (ReadTempLine(jg, line, t, record)) {
          case LineUse::Taken:
            report.recognised = true;
            break;
          case LineUse::BadNumbers:
            list(report.badNumbers, report.firstBadNumbers);
            break;
          case LineUse::Ignored:
            list(report.ignored, report.firstIgnored);
            break;
          case LineUse::Blank:
            break;
        }
        if (record.kind != 0) Store(jg, record);
      },
      [&count](std::size_t bytes) { count.Add(bytes); });
}

// Follows the state over the lines [begin, end): what they yield is dropped.
void FollowLines(TJGstate& state, const codec::EncodedText& text, std::size_t begin,
                 std::size_t end) {
  Tokens t;
  TNewRecord dropped;
  ForEachSourceLine(
      text, begin, end, [&](std::u16string_view line) { FollowLine(state, line, t, dropped); },
      [](std::size_t) {});
}

// Moves the records of more after those of the array, which ends as GrowAppend would leave it
// after appending them one by one.
template <class T>
void Join(std::vector<T>& a, int& count, std::vector<T>& more, int moreCount) {
  const int total = count + std::max(moreCount, 0);
  if (GrownSize(total) > GrownSize(count)) {
    // Room for exactly the new size: growing by doubling would leave up to half of it unused.
    if (a.capacity() < GrownSize(total)) a.reserve(GrownSize(total));
    a.resize(GrownSize(total));
  }
  std::move(more.begin(), more.begin() + (total - count), a.begin() + count);
  count = total;
  std::vector<T>().swap(more);
}

// Appends the records and the reading order of piece after those of jg, as if jg had read
// them itself.
void JoinRecords(TJGdata& jg, TJGdata& piece) {
  std::array<int, kSolidG + 1> offset{};
  entities_detail::AnyKind([&](auto k) {
    constexpr EntKind kKind = decltype(k)::value;
    offset[kKind] = jg.*KindTraits<kKind>::kCount;
    Join(jg.*KindTraits<kKind>::kArray, jg.*KindTraits<kKind>::kCount,
         piece.*KindTraits<kKind>::kArray, piece.*KindTraits<kKind>::kCount);
    return false;
  });
  for (TEntNo& e : entities_detail::FirstN(piece.EntNo, piece.EntN))
    e.no += offset[static_cast<std::size_t>(e.yn)];
  Join(jg.EntNo, jg.EntN, piece.EntNo, piece.EntN);
}

// Adds the report of a later piece to the report of the text before it.
void JoinReport(TReadReport& report, const TReadReport& piece) {
  const auto join = [&](int& count, std::vector<int>& first, int more,
                        const std::vector<int>& listed) {
    for (const int line : listed) {
      if (first.size() < TReadReport::kListed) first.push_back(report.lines + line);
    }
    count += more;
  };
  join(report.ignored, report.firstIgnored, piece.ignored, piece.firstIgnored);
  join(report.badNumbers, report.firstBadNumbers, piece.badNumbers, piece.firstBadNumbers);
  report.lines += piece.lines;
  report.recognised = report.recognised || piece.recognised;
}

// Room for count more or less records. Only a help: when the system refuses that much memory
// up front (a first chunk much denser than the rest), the array grows as it goes.
template <class T>
void Reserve(std::vector<T>& a, double count) {
  // The growth rule sizes the array up to a block past its count.
  const auto wanted = static_cast<std::size_t>(count) + kGrowthBlock;
  if (wanted <= a.capacity()) return;
  try {
    a.reserve(wanted);
  } catch (const std::exception&) {  // std::bad_alloc, std::length_error
    return;
  }
  platform::PreferLargePages(a.data() + a.size(), (a.capacity() - a.size()) * sizeof(T));
}

// Reads the lines [begin, end) into the model, making room after the first chunk for what
// `room` units will likely hold, judged by what that chunk gave, with a fifth to spare.
// Growing by doubling instead would copy the arrays again and again, and joining the pieces
// would copy them once more.
void ReadPiece(TJGdata& jg, const codec::EncodedText& text, std::size_t begin, std::size_t end,
               std::size_t room, TReadReport& report, const ReadCount& count) {
  // The records of every kind, and the reading order, before the first chunk.
  std::array<int, kSolidG + 2> before{};
  ForEachArray(jg, [&](EntKind kind, const auto&, int count) { before[kind] = count; });
  before.back() = jg.EntN;
  const std::size_t first = std::min(end, codec::LineFeedCut(text, std::min(end, begin + kChunk)));
  ReadLines(jg, text, begin, first, report, count);
  if (first < end) {
    const double scale = 1.2 * static_cast<double>(room) / static_cast<double>(first - begin);
    ForEachArray(jg, [&](EntKind kind, auto& records, int count) {
      Reserve(records, count + (count - before[kind]) * scale);
    });
    Reserve(jg.EntNo, jg.EntN + (jg.EntN - before.back()) * scale);
  }
  ReadLines(jg, text, first, end, report, count);
}

// A later piece: the model it reads into and the report of its own lines.
struct LaterPiece {
  TJGdata model;
  TReadReport report;
};

}  // namespace

void ReadSource(TJGdata& jg, const codec::EncodedText& text, TReadReport& report,
                const std::function<void()>& release) {
  std::vector<std::size_t> ends;
  for (const std::size_t target : pieces::Ends(text.body.size(), TModelInternals::PieceUnits(jg),
                                               kChunk, kFollowCost, jg.MaxThreads)) {
    // A piece ends after a line feed: pieces hold whole lines.
    const std::size_t end = target == text.body.size() ? target : codec::LineFeedCut(text, target);
    if (ends.empty() || end > ends.back()) ends.push_back(end);
  }
  // The line a cutting NUL stands on follows the lines read, or ends the last of them. Asked
  // now: the text may be released before the lines are counted.
  const bool cutShort = text.cutShort;
  const int nulAfter = codec::EndsLine(text) ? 1 : 0;

  // Every later piece starts from the model's state, copied before any piece runs.
  std::vector<std::unique_ptr<LaterPiece>> later(ends.size() - 1);
  for (auto& piece : later) {
    piece = std::make_unique<LaterPiece>();
    piece->model.State() = jg.State();
  }
  TRunner runner(jg, TWork::Reading, static_cast<std::int64_t>(text.body.size()));
  std::atomic<std::int64_t> read{0};
  pieces::Run(ends.size(), jg.MaxThreads, [&](std::size_t j) {
    if (j == 0) {
      // The first piece reads into the model, which the others are joined into.
      ReadPiece(jg, text, 0, ends[0], text.body.size(), report, ReadCount(read, &runner));
      return;
    }
    LaterPiece& piece = *later[j - 1];
    FollowLines(piece.model, text, 0, ends[j - 1]);
    ReadPiece(piece.model, text, ends[j - 1], ends[j], ends[j] - ends[j - 1], piece.report,
              ReadCount(read, nullptr));
  });
  if (release) release();
  for (auto& piece : later) {
    JoinRecords(jg, piece->model);
    JoinReport(report, piece->report);
    jg.State() = std::move(piece->model.State());
  }
  if (cutShort) report.nulLine = report.lines + nulAfter;
  runner.End();
}

}  // namespace vorn
