/*
 * Checks the wording of the warning about what an output leaves out or cannot hold. Each row of a
 * table pairs a loss report, built by With from four counts, with the sentence expected of
 * LossWarning. The rows cover singular and plural, one rule or several, block references leading,
 * and lost text characters alone or after a semicolon.
 */
#include <gtest/gtest.h>

#include <string>

#include "LossMessage.h"

namespace vorn::cli {
namespace {

// leftOut has to be the sum of the three counts, because LossWarning looks at it to decide on the
// semicolon before the texts.
TLossReport With(int blocks, int lines, int nonFinite, int texts) {
  TLossReport r;
  r.byKindAndRule[kBlock][static_cast<int>(TLeftOut::BlockReference)] = blocks;
  r.byKindAndRule[kLine][static_cast<int>(TLeftOut::LineShape)] = lines;
  r.byKindAndRule[kPoint][static_cast<int>(TLeftOut::NonFinite)] = nonFinite;
  r.leftOut = blocks + lines + nonFinite;
  r.textsNotHeld = texts;
  return r;
}

TEST(LossWarning, NamesEveryRuleOnce) {
  const struct {
    TLossReport losses;
    std::string warning;
  } cases[] = {
      {With(0, 0, 0, 0), ""},
      {With(1, 0, 0, 0), "1 block reference is left out of the output"},
      {With(2, 0, 0, 0), "2 block references are left out of the output"},
      {With(0, 1, 0, 0), "1 entity by LineShape is left out of the output"},
      {With(0, 3, 0, 0), "3 entities by LineShape are left out of the output"},
      {With(0, 1, 1, 0), "1 entity by NonFinite, 1 entity by LineShape are left out of the output"},
      {With(2, 1, 4, 0),
       "2 block references are left out of the output, and 4 entities by NonFinite, 1 entity by "
       "LineShape"},
      {With(0, 0, 0, 1), "1 text loses characters that the output's encoding cannot hold"},
      {With(1, 0, 0, 2),
       "1 block reference is left out of the output; 2 texts lose characters that the output's "
       "encoding cannot hold"},
  };
  for (const auto& c : cases) {
    // The rows leave out the prefix and line end, which are added here; a lossless report must
    // give an empty string, without even a line end.
    const std::string expected = c.warning.empty() ? "" : "vorn-cli: warning: " + c.warning + "\n";
    EXPECT_EQ(LossWarning(c.losses), expected);
  }
}

}  // namespace
}  // namespace vorn::cli
