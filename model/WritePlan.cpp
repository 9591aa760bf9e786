#include "WritePlan.h"

#include <vorn/Entities.h>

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
struct PieceEnds {
  std::ptrdiff_t firstWritten = -1;
  std::ptrdiff_t open = -1;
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
    for (std::size_t pos = from; pos < to; ++pos) {
      const TEntLine* line = groups_ ? rules::GroupLine(jg_, static_cast<int>(pos)) : nullptr;
      if (line == nullptr) {
        if (TFates::LeftOut(fates_.Of(order[pos]))) {
          plan_[pos] = kLeftOut;
          continue;
        }
        if (open >= 0) plan_[static_cast<std::size_t>(open)] |= kCloses;
        open = -1;
      } else if (open >= 0 && Continues(static_cast<std::size_t>(open), pos)) {
        plan_[pos] = kInGroup;
      } else {
        if (open >= 0) plan_[static_cast<std::size_t>(open)] |= kCloses;
        plan_[pos] = kInGroup | kOpens;
      }
      if (ends.firstWritten < 0) ends.firstWritten = static_cast<std::ptrdiff_t>(pos);
      open = line != nullptr ? static_cast<std::ptrdiff_t>(pos) : -1;
    }
    if (open >= 0) plan_[static_cast<std::size_t>(open)] |= kCloses;
    ends.open = open;
    return ends;
  }

  // The group left open before a piece goes on with the piece's first line written.
  void Stitch(std::ptrdiff_t open, std::ptrdiff_t next) const {
    if (open < 0 || next < 0) return;
    const auto o = static_cast<std::size_t>(open), n = static_cast<std::size_t>(next);
    if ((plan_[n] & kInGroup) == 0 || !Continues(o, n)) return;
    plan_[o] &= static_cast<std::uint8_t>(~kCloses);
    plan_[n] &= static_cast<std::uint8_t>(~kOpens);
  }

 private:
  // The group line at pos goes on the group of the one at before: the same curve, and the
  // same values of the layer and pen lines, which would otherwise stand between them.
  bool Continues(std::size_t before, std::size_t pos) const {
    const TEntLine* b = rules::GroupLine(jg_, static_cast<int>(before));
    const TEntLine* l = rules::GroupLine(jg_, static_cast<int>(pos));
    return b->CrvNo == l->CrvNo && Written(b->att) == Written(l->att);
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

std::vector<std::uint8_t> WritePlan(const TJGdata& jg, const TFates& fates, bool groups,
                                    const std::array<int, 5>& a) {
  const std::size_t n = ReadingOrder(jg).size();
  std::vector<std::uint8_t> plan(n, 0);
  const Planner planner(jg, fates, groups, a, plan);
  const auto cuts =
      pieces::Ends(n, TModelInternals::PieceEntities(jg), kPlanThreshold, 0, jg.MaxThreads);
  std::vector<PieceEnds> ends(cuts.size());
  pieces::Run(cuts.size(), jg.MaxThreads,
              [&](std::size_t j) { ends[j] = planner.Piece(j == 0 ? 0 : cuts[j - 1], cuts[j]); });
  // The line left open so far, carried over pieces that write nothing.
  std::ptrdiff_t open = -1;
  for (const PieceEnds& piece : ends) {
    if (piece.firstWritten < 0) continue;
    planner.Stitch(open, piece.firstWritten);
    open = piece.open;
  }
  return plan;
}

}  // namespace vorn
