#include <gtest/gtest.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NewRecord.h"

namespace vorn {
namespace {

// One stored record of every kind, in kind order, each with its kind code as layer so the
// record that comes back shows where it was read from.
void StoreOneOfEach(TJGdata& jg) {
  int kind = 0;
  const auto store = [&](auto& array, int& n) {
    ++kind;
    jg.w_Lay = kind;
    NewRecord(jg, kind, array, n);
  };
  store(jg.EntLine, jg.EntLineN);
  store(jg.EntCirc, jg.EntCircN);
  store(jg.EntArc, jg.EntArcN);
  store(jg.EntText, jg.EntTextN);
  store(jg.EntPnt, jg.EntPntN);
  store(jg.EntMark, jg.EntMarkN);
  store(jg.EntDim, jg.EntDimN);
  store(jg.EntBlk, jg.EntBlkN);
  store(jg.EntSld2, jg.EntSld2N);
  store(jg.EntSld3, jg.EntSld3N);
  store(jg.EntSld4, jg.EntSld4N);
  store(jg.EntSldC, jg.EntSldCN);
  store(jg.EntSldE, jg.EntSldEN);
  store(jg.EntSldO, jg.EntSldON);
  store(jg.EntSldG, jg.EntSldGN);
}

// Every kind code has a name of its own; codes of no kind have none.
TEST(Entities, KindNamesFollowTheKindCodes) {
  std::set<std::string_view> names;
  for (int yn = kLine; yn <= kSolidG; ++yn) {
    EXPECT_FALSE(KindName(yn).empty()) << yn;
    names.insert(KindName(yn));
  }
  EXPECT_EQ(names.size(), 15u);
  EXPECT_EQ(KindName(kLine), "Line");
  EXPECT_EQ(KindName(kSolidG), "SolidG");
  for (const int yn : {0, 16, -1}) EXPECT_EQ(KindName(yn), "") << yn;
}

// The arrays grow in blocks of 1000; a view holds only the stored records, and a count a
// client damaged is clamped to the array.
TEST(Entities, ViewsAreSizedByTheCount) {
  TJGdata jg;
  EXPECT_TRUE(Records<kLine>(jg).empty());
  jg.A_Line(0, 0, 1, 0);
  jg.A_Line(0, 0, 2, 0);
  ASSERT_EQ(jg.EntLine.size(), 1000u);
  const auto lines = Records<kLine>(std::as_const(jg));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].x2, 2);
  EXPECT_EQ(ReadingOrder(jg).size(), 2u);

  Records<kLine>(jg)[0].x2 = 5;  // the view of a mutable model edits the record
  EXPECT_EQ(jg.EntLine[0].x2, 5);

  jg.EntLineN = 5000;
  EXPECT_EQ(Records<kLine>(jg).size(), 1000u);
  jg.EntLineN = -3;
  EXPECT_TRUE(Records<kLine>(jg).empty());
  jg.EntN = 1 << 30;
  EXPECT_EQ(ReadingOrder(jg).size(), 1000u);
}

TEST(Entities, WalkHandsOverEveryKindInReadingOrder) {
  TJGdata jg;
  StoreOneOfEach(jg);
  std::vector<int> kinds;
  ForEachEntity(std::as_const(jg), [&](EntKind kind, const TEntAttr& att, const auto& r) {
    EXPECT_EQ(&att, &r.att);
    EXPECT_EQ(att.Lay, kind);
    kinds.push_back(kind);
  });
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// The records of kinds that share a record type come from their own arrays.
TEST(Entities, VisitTypesTheRecordByItsKind) {
  TJGdata jg;
  StoreOneOfEach(jg);
  const auto where = [&](TEntNo e) {
    const void* at = nullptr;
    EXPECT_TRUE(VisitEntry(jg, e, [&](EntKind, TEntAttr&, auto& r) { at = &r; }));
    return at;
  };
  EXPECT_EQ(where({kSolidC, 0}), &jg.EntSldC[0]);
  EXPECT_EQ(where({kSolidE, 0}), &jg.EntSldE[0]);
  EXPECT_EQ(where({kSolidO, 0}), &jg.EntSldO[0]);
  EXPECT_EQ(where({kSolidG, 0}), &jg.EntSldG[0]);
  EXPECT_EQ(where({kDim, 0}), &jg.EntDim[0]);
  // A dimension's own attributes, not those of its line or text.
  EXPECT_EQ(EntryAttr(jg, {kDim, 0}), &jg.EntDim[0].att);

  ForEachEntity(jg, [](EntKind, TEntAttr& att, auto&) { att.Col = 7; });
  EXPECT_EQ(jg.EntSldG[0].att.Col, 7);
  EXPECT_EQ(jg.EntLine[0].att.Col, 7);
}

// An entry a client damaged names nothing: no call, no read outside an array.
TEST(Entities, EntriesThatNameNoRecordAreSkipped) {
  TJGdata jg;
  StoreOneOfEach(jg);
  const TEntNo damaged[] = {{0, 0}, {16, 0}, {-1, 0}, {kLine, -1}, {kLine, 1}, {kSolidG, 999}};
  for (const TEntNo e : damaged) {
    bool called = false;
    EXPECT_FALSE(VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto&) { called = true; }))
        << e.yn << " " << e.no;
    EXPECT_FALSE(called);
    EXPECT_EQ(EntryAttr(jg, e), nullptr);
  }
  jg.EntNo[3] = {kText, 4};
  int visited = 0;
  ForEachEntity(jg, [&](EntKind, const TEntAttr&, const auto&) { ++visited; });
  EXPECT_EQ(visited, 14);
  EXPECT_EQ(RecordAt<kText>(jg, 0), &jg.EntText[0]);
  EXPECT_EQ(RecordAt<kText>(jg, 1), nullptr);
}

TEST(Entities, ArraysAreHandedOverWholeInKindOrder) {
  TJGdata jg;
  StoreOneOfEach(jg);
  jg.EntArcN = 0;
  std::vector<std::pair<int, std::size_t>> seen;
  ForEachArray(std::as_const(jg), [&](EntKind kind, const auto& array, int n) {
    seen.emplace_back(kind, array.size());
    EXPECT_EQ(n, kind == kArc ? 0 : 1);
  });
  ASSERT_EQ(seen.size(), 15u);
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k].first, static_cast<int>(k) + 1);
    EXPECT_EQ(seen[k].second, 1000u);
  }
}

}  // namespace
}  // namespace vorn
