#include "WritePlan.h"

#include <vorn/Entities.h>

#include <algorithm>
#include <cstddef>

#include "ModelInternals.h"
#include "Pieces.h"
#include "Rules.h"

namespace vorn {

namespace {

// Plans of fewer positions stay whole; a piece passes over nothing before it.
constexpr std::size_t kPlanThreshold = 50000;

// What the stitching of a piece to the ones before it needs: its first position written
// (none when it leaves every entry out) and the group line still open at its end (none when
// something written closed it). Each piece is planned as if nothing came before it, its open
// line closed at its end.
// It also gives the curve of each group it opens, in order (with groups), or of each line of
// a curve it writes (without).
struct PieceEnds {
  std::ptrdiff_t firstWritten = -1;
  std::ptrdiff_t open = -1;
  std::vector<int> curves;
};

class Planner {
 public:
  Planner(const TJGdata& jg, const TFates& fates, bool groups, const std::array<int, 5>& a,
          std::vector<std::uint8_t>& plan)
      : jg_(jg), fates_(fates), groups_(groups), a_(a), plan_(plan) {}

  PieceEnds Piece(std::size_t from, std::size_t to) const {
    const auto order = ReadingOrder(jg_);
    PieceEnds ends;
    std::ptrdiff_t open = -1;
    const TEntLine* openLine = nullptr;
    for (std::size_t pos = from; pos < to; ++pos) {
      const TEntNo e = order[pos];
      const std::uint8_t fate = fates_.Of(e);
      if (TFates::LeftOut(fate)) {
        plan_[pos] = kLeftOut;
        continue;
      }
      if (TFates::Changes(fate)) plan_[pos] = kChanged;
      // A line that comes back has a length, which its shape rule asks.
      const TEntLine* line = e.yn == kLine ? RecordAt<kLine>(jg_, e.no) : nullptr;
      if (line != nullptr && line->CrvNo <= 0) line = nullptr;
      if (line != nullptr && !groups_) {
        ends.curves.push_back(line->CrvNo);
        line = nullptr;
      }
      if (line != nullptr && openLine != nullptr && Continues(*openLine, *line)) {
        plan_[pos] |= kInGroup;
      } else {
        if (open >= 0) plan_[static_cast<std::size_t>(open)] |= kCloses;
        if (line != nullptr) {
          plan_[pos] |= kInGroup | kOpens;
          ends.curves.push_back(line->CrvNo);
        }
      }
      if (ends.firstWritten < 0) ends.firstWritten = static_cast<std::ptrdiff_t>(pos);
      open = line != nullptr ? static_cast<std::ptrdiff_t>(pos) : -1;
      openLine = line;
    }
    if (open >= 0) plan_[static_cast<std::size_t>(open)] |= kCloses;
    ends.open = open;
    return ends;
  }

  // The group left open before a piece goes on with the piece's first line written, when
  // it can: the piece then opens one group less.
  void Stitch(std::ptrdiff_t open, PieceEnds& next) const {
    if (open < 0 || next.firstWritten < 0) return;
    const auto o = static_cast<std::size_t>(open), n = static_cast<std::size_t>(next.firstWritten);
    if ((plan_[n] & kInGroup) == 0 || !Continues(Line(o), Line(n))) return;
    plan_[o] &= static_cast<std::uint8_t>(~kCloses);
    plan_[n] &= static_cast<std::uint8_t>(~kOpens);
    next.curves.erase(next.curves.begin());
  }

 private:
  const TEntLine& Line(std::size_t pos) const {
    return *RecordAt<kLine>(jg_, ReadingOrder(jg_)[pos].no);
  }
  // A group line goes on the group of the one before it: the same curve, and the same values
  // of the layer and pen lines, which would otherwise stand between them.
  bool Continues(const TEntLine& before, const TEntLine& line) const {
    return before.CrvNo == line.CrvNo && Written(before.att) == Written(line.att);
  }
  // The values the layer and pen lines are written with; no width line without width lines.
  std::array<int, 5> Written(const TEntAttr& t) const {
    using rules::Forced, rules::ForcedLayer;
    const int wid = jg_.WidF ? rules::LineWidth(Forced(a_[4], t.Wid), jg_.CurWid) : 0;
    return {ForcedLayer(a_[0], t.LGrp), ForcedLayer(a_[1], t.Lay), Forced(a_[2], t.Col),
            Forced(a_[3], t.Ltp), wid};
  }

  const TJGdata& jg_;
  const TFates& fates_;
  bool groups_;
  std::array<int, 5> a_;
  std::vector<std::uint8_t>& plan_;
};

}  // namespace

TPlan WritePlan(const TJGdata& jg, const TFates& fates, bool groups, const std::array<int, 5>& a) {
  const std::size_t n = ReadingOrder(jg).size();
  TPlan plan{std::vector<std::uint8_t>(n, 0), {}};
  const Planner planner(jg, fates, groups, a, plan.at);
  const auto cuts =
      pieces::Ends(n, TModelInternals::PieceEntities(jg), kPlanThreshold, 0, jg.MaxThreads);
  std::vector<PieceEnds> ends(cuts.size());
  pieces::Run(cuts.size(), jg.MaxThreads,
              [&](std::size_t j) { ends[j] = planner.Piece(j == 0 ? 0 : cuts[j - 1], cuts[j]); });
  // The line left open so far, carried over pieces that write nothing.
  std::ptrdiff_t open = -1;
  std::vector<int> curves;
  for (PieceEnds& piece : ends) {
    if (piece.firstWritten < 0) continue;
    planner.Stitch(open, piece);
    open = piece.open;
    curves.insert(curves.end(), piece.curves.begin(), piece.curves.end());
  }
  std::sort(curves.begin(), curves.end());
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const bool twice = k > 0 && curves[k] == curves[k - 1];
    if ((!groups || twice) && (plan.split.empty() || plan.split.back() != curves[k]))
      plan.split.push_back(curves[k]);
  }
  return plan;
}

}  // namespace vorn
