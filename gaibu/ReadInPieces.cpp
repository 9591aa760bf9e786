// A read split into pieces: each later piece first passes over the text before it without
// storing records, which leaves it the state a single pass has there, then reads its own
// lines into a model of its own. The records are joined in file order and the model takes the
// state the last piece ends with, so reading order, counts and settings are a single pass's.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Pieces.h"
#include "Platform.h"
#include "TextSource.h"

namespace vorn {

namespace {

// Text below this many units is read whole. Passing over a unit without storing records costs
// about this share of reading it.
constexpr std::size_t kReadThreshold = std::size_t{1} << 20;
constexpr double kPassCost = 0.2;
// The part after which a piece judges how many records it will hold.
constexpr std::size_t kSample = std::size_t{1} << 20;

// Appends more elements to an array of count elements by the growth rule (GrowAppend) in one
// step: the array takes the size the rule's last resize before count + more gives it.
template <class T, class Source>
void GrowBy(std::vector<T>& a, int& count, Source first, int more) {
  if (more <= 0) return;
  // The rule resizes at every count that leaves 1 on division by the block; the last such
  // count decides the size.
  const int total = count + more;
  const int lastResize = total - (total - 1) % kGrowthBlock;
  if (lastResize > count) {
    const std::size_t size = static_cast<std::size_t>(lastResize) + kGrowthBlock - 1;
    // Room for exactly the new size: growing by doubling would leave up to half of it unused.
    if (a.capacity() < size) a.reserve(size);
    a.resize(size);
  }
  std::move(first, first + more, a.begin() + count);
  count = total;
}

// Appends the records and the reading order of piece after those of jg, as if jg had read
// them itself, and releases them from piece.
void JoinRecords(TJGdata& jg, TJGdata& piece) {
  std::array<int, kSolidG + 1> offset{};
  entities_detail::AnyKind([&](auto k) {
    constexpr EntKind kKind = decltype(k)::value;
    auto& from = piece.*KindTraits<kKind>::kArray;
    offset[kKind] = jg.*KindTraits<kKind>::kCount;
    GrowBy(jg.*KindTraits<kKind>::kArray, jg.*KindTraits<kKind>::kCount, from.begin(),
           piece.*KindTraits<kKind>::kCount);
    std::remove_reference_t<decltype(from)>().swap(from);
    return false;
  });
  for (TEntNo& e : piece.EntNo) e.no += offset[static_cast<std::size_t>(e.yn)];
  GrowBy(jg.EntNo, jg.EntN, piece.EntNo.begin(), piece.EntN);
  std::vector<TEntNo>().swap(piece.EntNo);
}

// The records of every kind and the reading order, as counted before a part was read.
using Counts = std::array<int, kSolidG + 2>;

Counts CountsOf(const TJGdata& jg) {
  Counts counts{};
  ForEachArray(jg, [&](EntKind kind, const auto&, int count) {
    counts[static_cast<std::size_t>(kind)] = count;
  });
  counts.back() = jg.EntN;
  return counts;
}

// Room for count more or less records. Only a help: when the system refuses that much memory
// up front (a first part much denser than the rest), the array grows as it goes.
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

// Room for the records `units` of text will likely hold, judged by what the `read` units since
// `before` gave, with a fifth to spare. Growing by doubling instead would copy the arrays
// again and again, and joining the pieces would copy them once more.
void ReserveLike(TJGdata& jg, const Counts& before, std::size_t read, std::size_t units) {
  const double scale = 1.2 * static_cast<double>(units) / static_cast<double>(read);
  ForEachArray(jg, [&](EntKind kind, auto& records, int count) {
    Reserve(records, count + (count - before[static_cast<std::size_t>(kind)]) * scale);
  });
  Reserve(jg.EntNo, jg.EntN + (jg.EntN - before.back()) * scale);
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

}  // namespace

void TJGdata::ReadSource(const TTextSource& source, TReadReport& report,
                         const std::function<void()>& release) {
  std::vector<std::size_t> ends;
  for (const std::size_t target :
       pieces::Ends(source.Size(), Pieces.readUnits, kReadThreshold, kPassCost)) {
    // A piece ends after a line feed: pieces hold whole lines.
    const std::size_t end = target == source.Size() ? target : source.Cut(target);
    if (ends.empty() || end > ends.back()) ends.push_back(end);
  }
  // The line a cutting NUL stands on follows the lines read, or ends the last of them. Asked
  // now: the source may be released before the lines are counted.
  const bool cutShort = source.CutShort();
  const int nulAfter = source.EndsLine() ? 1 : 0;
  const auto noteCut = [&] {
    if (cutShort) report.nulLine = report.lines + nulAfter;
  };
  if (ends.size() == 1) {
    ReadPart(source, 0, source.Size(), true, report);
    if (release) release();
    noteCut();
    return;
  }

  std::vector<std::unique_ptr<TJGdata>> later(ends.size() - 1);
  std::vector<TReadReport> reports(later.size());
  for (auto& piece : later) {
    piece = std::make_unique<TJGdata>();
    static_cast<TJGstate&>(*piece) = *this;
  }
  // A piece reads a first part, then makes room for what the rest of its text (for the
  // first piece: the whole text, which is joined into it) will likely hold.
  const auto readKept = [&](TJGdata& jg, std::size_t begin, std::size_t end, std::size_t room,
                            TReadReport& r) {
    const Counts before = CountsOf(jg);
    const std::size_t first = std::min(end, source.Cut(std::min(end, begin + kSample)));
    jg.ReadPart(source, begin, first, true, r);
    if (first < end) ReserveLike(jg, before, first - begin, room);
    jg.ReadPart(source, first, end, true, r);
  };
  pieces::Run(ends.size(), [&](std::size_t j) {
    if (j == 0) {
      readKept(*this, 0, ends[0], source.Size(), report);
      return;
    }
    TJGdata& piece = *later[j - 1];
    TReadReport passed;
    piece.ReadPart(source, 0, ends[j - 1], false, passed);
    readKept(piece, ends[j - 1], ends[j], ends[j] - ends[j - 1], reports[j - 1]);
  });
  if (release) release();
  for (std::size_t j = 0; j < later.size(); ++j) {
    JoinRecords(*this, *later[j]);
    JoinReport(report, reports[j]);
  }
  noteCut();
  static_cast<TJGstate&>(*this) = std::move(*later.back());
  later.clear();
  platform::ReleaseFreeMemory();
}

}  // namespace vorn
