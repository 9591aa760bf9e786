#include <gtest/gtest.h>
#include <vorn/Edit.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/WriteBack.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

// The reading order as the x of each entity's first point, which the tests make unique.
std::vector<double> Order(const TJGdata& jg) {
  std::vector<double> xs;
  ForEachEntity(jg, [&](EntKind, const TEntAttr&, const auto& r) {
    using R = std::decay_t<decltype(r)>;
    if constexpr (std::is_same_v<R, TEntLine>) xs.push_back(r.x1);
    if constexpr (std::is_same_v<R, TEntPnt>) xs.push_back(r.px);
    if constexpr (std::is_same_v<R, TEntCircle>) xs.push_back(r.cx);
  });
  return xs;
}

// Lines, points and circles interleaved: entity i has its first x at i.
void Fill(TJGdata& jg, int n) {
  for (int i = 0; i < n; ++i) {
    const double x = i;
    if (i % 3 == 0) jg.A_Line(x, 0, x, 1);
    if (i % 3 == 1) jg.A_Ten(x, 0);
    if (i % 3 == 2) jg.A_Circle(x, 0, 1);
  }
}

// The arrays as the growth rule leaves them: whole blocks, zero past the count, and every
// record named by exactly one entry.
void ExpectTidy(const TJGdata& jg) {
  EXPECT_EQ(jg.EntNo.size(), GrownSize(jg.EntN));
  for (std::size_t i = static_cast<std::size_t>(jg.EntN); i < jg.EntNo.size(); ++i)
    EXPECT_EQ(jg.EntNo[i].yn, 0);
  int named = 0;
  ForEachArray(jg, [&](EntKind, const auto& array, int count) {
    EXPECT_EQ(array.size(), GrownSize(count));
    named += count;
  });
  EXPECT_EQ(named, jg.EntN);
  ForEachEntity(jg, [&](EntKind, const TEntAttr&, const auto&) { --named; });
  EXPECT_EQ(named, 0);
}

TEST(Edit, RemovesManyInOnePassKeepingTheOrder) {
  TJGdata jg;
  Fill(jg, 2500);
  std::vector<int> gone;
  std::vector<double> expected;
  for (int i = 0; i < 2500; ++i) {
    if (i % 7 == 0 || i > 1990) {
      gone.push_back(i);
    } else {
      expected.push_back(i);
    }
  }
  gone.push_back(7);  // twice: removed once
  ASSERT_TRUE(RemoveEntries(jg, gone));
  EXPECT_EQ(Order(jg), expected);
  ExpectTidy(jg);
}

TEST(Edit, RefusesAPositionThatNamesNoEntry) {
  TJGdata jg;
  Fill(jg, 5);
  const std::string before = ModelJson(jg);
  for (const int bad : {-1, 5}) {
    const int at[] = {0, bad};
    EXPECT_FALSE(RemoveEntries(jg, at)) << bad;
    EXPECT_EQ(ModelJson(jg), before) << bad;
  }
  EXPECT_FALSE(InsertAppended(jg, 5, 1));
  EXPECT_FALSE(InsertAppended(jg, 0, 6));
  EXPECT_FALSE(ReplaceEntry(jg, 4, 1));  // the last entry cannot be replaced by itself
  EXPECT_FALSE(ReplaceEntry(jg, -1, 1));
  EXPECT_EQ(ModelJson(jg), before);
}

// A record that a kept entry names too stays, and so does the kept entry's reference.
TEST(Edit, KeepsARecordAKeptEntryStillNames) {
  TJGdata jg;
  Fill(jg, 6);
  jg.SetEntNo(kPoint, 0);  // a second entry for the point at x 1
  const int at[] = {1, 3};
  ASSERT_TRUE(RemoveEntries(jg, at));
  EXPECT_EQ(Order(jg), (std::vector<double>{0, 2, 4, 5, 1}));
}

TEST(Edit, InsertsAndReplacesWithAppendedEntities) {
  TJGdata jg;
  Fill(jg, 4);  // 0 1 2 3
  jg.A_Ten(10, 0);
  jg.A_Ten(11, 0);
  ASSERT_TRUE(InsertAppended(jg, 1, 2));
  EXPECT_EQ(Order(jg), (std::vector<double>{0, 10, 11, 1, 2, 3}));
  ASSERT_TRUE(InsertAppended(jg, 0));
  EXPECT_EQ(Order(jg), (std::vector<double>{3, 0, 10, 11, 1, 2}));

  jg.A_Line(20, 0, 20, 1);
  jg.A_Line(21, 0, 21, 1);
  ASSERT_TRUE(ReplaceEntry(jg, 2, 2));  // 10 by 20 and 21
  EXPECT_EQ(Order(jg), (std::vector<double>{3, 0, 20, 21, 11, 1, 2}));
  ASSERT_TRUE(ReplaceEntry(jg, 0, 0));  // by nothing: removed
  EXPECT_EQ(Order(jg), (std::vector<double>{0, 20, 21, 11, 1, 2}));
  ExpectTidy(jg);

  // What is written follows the new order.
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  TJGdata back;
  back.ReadBytes(jg.OutputBytes());
  EXPECT_EQ(Order(back), Order(jg));
}

// The entities of a dump, one line each, without the index of their record ("no") and, for a
// line of a polyline, its curve number, which a copy takes anew.
std::vector<std::string> EntityLines(const TJGdata& jg) {
  const std::string json = ModelJson(jg);
  std::vector<std::string> lines;
  std::size_t at = json.find("\"entities\":[\n") + 13;
  for (std::size_t end; (end = json.find('\n', at)) != std::string::npos && json[at] == '{';
       at = end + 1) {
    std::string line = json.substr(at, end - at);
    if (line.back() == ',') line.pop_back();
    for (const char* key : {"\"no\":", "\"CrvNo\":"}) {
      const std::size_t k = line.find(key);
      if (k == std::string::npos) continue;
      const std::size_t value = k + std::string_view(key).size();
      line.erase(value, line.find(',', value) - value);
    }
    lines.push_back(line);
  }
  return lines;
}

// Every field of every kind is copied: all three attribute sets of a dimension, a text's font
// and sizes, a solid's colour value.
TEST(Copy, CopiesEveryFieldOfEveryKindInTheOrderGiven) {
  TJGdata jg;
  ASSERT_TRUE(jg.ReadBytes(test::FixtureBytes("every-kind-but-blocks.txt")));
  const std::vector<std::string> originals = EntityLines(jg);
  ASSERT_GT(originals.size(), 15u);
  std::vector<int> positions;
  for (int pos = jg.EntN - 1; pos >= 0; --pos) positions.push_back(pos);
  const TCopyReport report = CopyEntries(jg, positions);
  ASSERT_TRUE(report.copied);
  const std::vector<std::string> after = EntityLines(jg);
  ASSERT_EQ(after.size(), 2 * originals.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    EXPECT_EQ(report.positions[k], static_cast<int>(originals.size() + k));
    EXPECT_EQ(after[originals.size() + k], originals[static_cast<std::size_t>(positions[k])]);
  }
}

// The copies of a polyline's lines form a polyline of their own, so the drawing comes back as
// it stands; a map moves the copies alone.
TEST(Copy, APolylineCopiedAndMovedIsAPolylineOfItsOwn) {
  TJGdata jg;
  jg.ReadText(u"pl\n0 0 1 0\n1 0 1 1\n#\n5 5 6 6\n");
  const TCopyReport report = CopyEntries(jg, std::vector<int>{0, 1}, MoveBy(10, 0));
  ASSERT_TRUE(report.copied);
  EXPECT_EQ(report.positions, (std::vector<int>{3, 4}));
  EXPECT_EQ(report.transform.transformed, 2);
  EXPECT_EQ(jg.EntLine[0].x1, 0);
  EXPECT_EQ(jg.EntLine[3].x1, 10);
  EXPECT_EQ(jg.EntLine[3].CrvNo, jg.EntLine[4].CrvNo);
  EXPECT_NE(jg.EntLine[3].CrvNo, jg.EntLine[0].CrvNo);
  EXPECT_TRUE(CheckWriteBack(jg).Safe());
}

// A position that names no entry, or a map that is refused, appends nothing.
TEST(Copy, NothingIsAppendedWhenAPositionOrTheMapIsRefused) {
  TJGdata jg;
  jg.ReadText(u"0 0 1 1\nch 0 0 1 0 \"a\n");
  const std::string before = ModelJson(jg);
  EXPECT_FALSE(CopyEntries(jg, std::vector<int>{0, 2}).copied);
  EXPECT_FALSE(CopyEntries(jg, std::vector<int>{-1}).copied);
  const TMatrix skew{1, 0.5, 0, 1, 0, 0};  // a text cannot follow a skew exactly
  const TCopyReport refused =
      CopyEntries(jg, std::vector<int>{0, 1}, skew, {.refuseInexact = true});
  EXPECT_FALSE(refused.copied);
  EXPECT_TRUE(refused.positions.empty());
  EXPECT_EQ(ModelJson(jg), before);
}

}  // namespace
}  // namespace vorn
