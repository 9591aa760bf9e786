// Progress of the long work on a model: a read, the walk of the stored entities in pieces or
// whole, and the polyline walk each tell it from 0 to their total, in order, ending once.
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <string>
#include <vector>

#include "ModelInternals.h"

namespace vorn {
namespace {

// Lines of the file's text: entities enough for many Escape polls and, at the larger size,
// for more than one chunk of decoding.
std::string Lines(int count, std::string_view line) {
  std::string text;
  for (int k = 0; k < count; ++k) text += line;
  return text;
}

// The reports: the first at 0, each further than the one before, the last at the total and
// no other there.
void ExpectInOrder(const std::vector<TProgress>& reports, TWork work, std::int64_t total) {
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front().done, 0);
  EXPECT_EQ(reports.back().done, total);
  EXPECT_LE(reports.size(), 102u);
  for (std::size_t k = 0; k < reports.size(); ++k) {
    EXPECT_EQ(reports[k].work, work);
    EXPECT_EQ(reports[k].total, total);
    if (k > 0) {
      EXPECT_GT(reports[k].done, reports[k - 1].done) << k;
    }
  }
}

std::vector<TProgress>& Record(TJGdata& jg) {
  static thread_local std::vector<TProgress> reports;
  reports.clear();
  jg.OnProgress = [](const TProgress& p) { reports.push_back(p); };
  return reports;
}

TEST(Progress, AReadToldFromStartToEnd) {
  // 2.4 MB: three chunks of decoding, and on several cores several pieces.
  const std::string bytes = "hq\n" + Lines(300000, "0 0 1 1\n");
  for (const int threads : {1, 0}) {
    TJGdata jg;
    jg.MaxThreads = threads;
    const std::vector<TProgress>& reports = Record(jg);
    ASSERT_TRUE(jg.ReadBytes(bytes));
    ExpectInOrder(reports, TWork::Reading, static_cast<std::int64_t>(bytes.size()));
    if (threads == 1) {
      EXPECT_GE(reports.size(), 4u) << "a report after each chunk";
    }
  }
  TJGdata empty;
  const std::vector<TProgress>& reports = Record(empty);
  ASSERT_TRUE(empty.ReadBytes(""));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].done, 0);
  EXPECT_EQ(reports[0].total, 0);
}

// The walk, whole and cut into pieces, and the polyline walk; each stopped by Escape or not.
TEST(Progress, EveryWalkToldFromStartToEndEvenWhenEscapeStopsIt) {
  const std::string bytes = Lines(3000, "0 0 1 1\npl\n1 1 2 2\n2 2 3 3\n#\n");
  for (const bool polylines : {false, true}) {
    for (const std::size_t pieces : {0, 700}) {
      for (const int escapeAt : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "polylines " << polylines << ", pieces " << pieces
                                        << ", Escape at poll " << escapeAt);
        TJGdata jg;
        ASSERT_TRUE(jg.ReadBytes(bytes));
        TModelInternals::PieceEntities(jg) = pieces;
        int polls = 0;
        jg.EscPoll = [&] { return ++polls == escapeAt; };
        const std::vector<TProgress>& reports = Record(jg);
        if (polylines) {
          jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        } else {
          jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        }
        ExpectInOrder(reports, TWork::Writing, jg.EntN);
        if (escapeAt == 0) {
          EXPECT_GE(reports.size(), 50u);
        } else {
          EXPECT_LE(reports[reports.size() - 2].done, 500) << "stopped at the fifth poll";
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorn
