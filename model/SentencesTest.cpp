// The words of every report: each noun and verb agrees with its count, a count of none is never
// said (a clause without anything to count is left out, and nothing at all is ""), and lists
// stand in their order.
#include <gtest/gtest.h>
#include <vorn/Changes.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
#include <vorn/Transform.h>
#include <vorn/Verdict.h>

#include <cctype>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

using test::PrintTo;

// One sentence to check. words is a function rather than a finished string, so the report is built
// and worded while its test runs, not while the table is initialised. name also becomes part of
// the test's name.
struct Case {
  const char* name;
  std::function<std::string()> words;
  const char* expected;
};

// Builds a loss report from counts per rule. LossText asks for counts by rule, so the kind matters
// little here: block references are filed under kBlock and everything else under kLine. leftOut
// grows along with the counts; a case that needs the two to disagree changes it afterwards.
TLossReport Losses(std::vector<std::pair<TLeftOut, int>> rules, int textsNotHeld = 0) {
  TLossReport r;
  for (const auto& [rule, n] : rules) {
    r.byKindAndRule[rule == TLeftOut::BlockReference ? kBlock : kLine][static_cast<int>(rule)] += n;
    r.leftOut += n;
  }
  r.textsNotHeld = textsNotHeld;
  return r;
}

// changed is given apart from the rules, since it counts entities and the rules count values. A
// rule named twice keeps its last count, unlike in Losses, where counts add up.
TChangeReport Changes(int changed, std::vector<std::pair<TChange, int>> rules) {
  TChangeReport r;
  r.changed = changed;
  for (const auto& [rule, n] : rules) r.byRule[static_cast<std::size_t>(rule)] = n;
  return r;
}

// The counts and the line lists are independent, so a case can give a count larger than its list,
// or a count with no list, to test how LinesListed words it.
TReadReport Read(int nulLine, int badNumbers, std::vector<int> firstBad, int ignored,
                 std::vector<int> firstIgnored) {
  TReadReport r;
  r.nulLine = nulLine;
  r.badNumbers = badNumbers;
  r.firstBadNumbers = std::move(firstBad);
  r.ignored = ignored;
  r.firstIgnored = std::move(firstIgnored);
  return r;
}

// The total here includes block references, which InexactText leaves out. A report of blocks alone
// therefore has a total above 0 and must still give an empty text.
TTransformReport Inexact(std::vector<std::pair<EntKind, int>> kinds) {
  TTransformReport r;
  for (const auto& [kind, n] : kinds) {
    r.inexactByKind[static_cast<std::size_t>(kind)] = n;
    r.inexact += n;
  }
  return r;
}

// The numbers 1 to n in order, for a list that is long but shorter than its count; n of 0 gives an
// empty list.
std::vector<int> OneTo(int n) {
  std::vector<int> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

using R = TLeftOut;
using C = TChange;

// Cases are grouped by the function they test. Most groups start with a report that has nothing to
// say and expect "". Names must stay distinct after the test suite below turns them into
// identifiers, because GoogleTest refuses duplicate names.
const Case kCases[] = {
    {"no loss", [] { return LossText(Losses({})); }, ""},
    {"a block reference",
     [] {
       return LossText(Losses({{R::BlockReference, 1}}));
     },
     "1 block reference is left out of the output"},
    {"block references and a rule",
     [] {
       // The block phrase carries the verb, so the rule's part after ", and " has none, whatever
       // its count.
       return LossText(Losses({{R::BlockReference, 2}, {R::LineShape, 1}}));
     },
     "2 block references are left out of the output, and 1 entity by LineShape"},
    {"an entity",
     [] {
       return LossText(Losses({{R::CircleShape, 1}}));
     },
     "1 entity by CircleShape is left out of the output"},
    {"entities by one rule",
     [] {
       return LossText(Losses({{R::LineShape, 2}}));
     },
     "2 entities by LineShape are left out of the output"},
    {"one entity by each of two rules",
     [] {
       // Each rule counts 1, but together they are two entities, so the verb must be "are";
       // looking at the last count alone would give "is".
       return LossText(Losses({{R::NonFinite, 1}, {R::LineShape, 1}}));
     },
     "1 entity by NonFinite, 1 entity by LineShape are left out of the output"},
    {"a text alone", [] { return LossText(Losses({}, 1)); },
     "1 text loses characters that the output's encoding cannot hold"},
    {"entities and texts",
     [] {
       return LossText(Losses({{R::TextShape, 1}}, 3));
     },
     "1 entity by TextShape is left out of the output; 3 texts lose characters that the "
     "output's encoding cannot hold"},
    {"entries counted without a rule",
     [] {
       // An entry is left out but no rule counts it. The first clause is dropped instead of saying
       // 0, and the second starts without "; ".
       TLossReport r = Losses({}, 2);
       r.leftOut = 1;
       return LossText(r);
     },
     "2 texts lose characters that the output's encoding cannot hold"},

    {"no change", [] { return ChangeText(Changes(0, {})); }, ""},
    {"a value",
     [] {
       return ChangeText(Changes(1, {{C::Font, 1}}));
     },
     "1 value comes back different in 1 entity: 1 by Font"},
    {"values of entities",
     [] {
       // Three values, 2 + 1, in two entities: the first number comes from the rules and the
       // second from changed, so swapping them would show.
       return ChangeText(Changes(2, {{C::SizeKind, 2}, {C::Width, 1}}));
     },
     "3 values come back different in 2 entities: 2 by SizeKind, 1 by Width"},
    {"entities counted without a value", [] { return ChangeText(Changes(1, {})); }, ""},

    {"no NUL", [] { return NulCutText(Read(0, 0, {}, 0, {})); }, ""},
    {"a NUL", [] { return NulCutText(Read(12, 0, {}, 0, {})); },
     "a NUL character on line 12 cuts the file short"},
    {"no bad number", [] { return BadNumberText(Read(0, 0, {}, 0, {})); }, ""},
    {"a line of bad numbers", [] { return BadNumberText(Read(0, 1, {7}, 0, {})); },
     "1 line holds numbers that are no numbers, read as 0 (line 7)"},
    {"lines of bad numbers",
     [] {
       return BadNumberText(Read(0, 2, {3, 9}, 0, {}));
     },
     "2 lines hold numbers that are no numbers, read as 0 (lines 3, 9)"},
    {"more lines than listed", [] { return BadNumberText(Read(0, 11, OneTo(10), 0, {})); },
     "11 lines hold numbers that are no numbers, read as 0 (lines 1, 2, 3, 4, 5, 6, 7, 8, 9, "
     "10, ...)"},
    {"lines of which one is listed", [] { return BadNumberText(Read(0, 2, {5}, 0, {})); },
     "2 lines hold numbers that are no numbers, read as 0 (lines 5, ...)"},
    {"no line ignored", [] { return IgnoredText(Read(0, 0, {}, 0, {})); }, ""},
    {"a line ignored", [] { return IgnoredText(Read(0, 0, {}, 1, {4})); },
     "1 line that no command takes is left out (line 4)"},
    {"lines ignored",
     [] {
       // The list is as long as the count, so no ", ..." follows it.
       return IgnoredText(Read(0, 0, {}, 3, {1, 2, 8}));
     },
     "3 lines that no command takes are left out (lines 1, 2, 8)"},
    {"lines ignored, none listed", [] { return IgnoredText(Read(0, 0, {}, 2, {})); },
     "2 lines that no command takes are left out"},

    {"every entity followed", [] { return InexactText(Inexact({})); }, ""},
    {"a text bent",
     [] {
       return InexactText(Inexact({{kText, 1}}));
     },
     "1 entity cannot follow the map exactly and was brought as close as it allows: 1 Text"},
    {"texts and a mark bent",
     [] {
       return InexactText(Inexact({{kText, 2}, {kMark, 1}}));
     },
     "3 entities cannot follow the map exactly and were brought as close as they allow: 2 Text, "
     "1 Mark"},
    {"block references alone",
     [] {
       // The report's own total is 2, yet the text is empty because the kind is skipped before it
       // is summed.
       return InexactText(Inexact({{kBlock, 2}}));
     },
     ""},

    {"read", [] { return ReadFailureText(TReadStatus::Read); }, ""},
    {"missing", [] { return ReadFailureText(TReadStatus::Missing); }, "no such file"},
    {"a folder", [] { return ReadFailureText(TReadStatus::Folder); }, "is a folder"},
    {"unreadable", [] { return ReadFailureText(TReadStatus::Unreadable); }, "cannot be read"},
    {"undecodable", [] { return ReadFailureText(TReadStatus::Undecodable); }, "cannot be decoded"},
    {"a bad name", [] { return ReadFailureText(TReadStatus::BadName); }, "is not a file name"},
    {"not a file", [] { return ReadFailureText(TReadStatus::NotAFile); },
     "is not a regular file (a pipe, a device or a socket)"},
    {"saved", [] { return SaveFailureText({}); }, ""},
    {"read-only, in the system's words",
     [] {
       return SaveFailureText({TSaveFailure::ReadOnly, u"Permission denied"});
     },
     "cannot be written: read-only (Permission denied)"},
    {"no space, without words",
     [] {
       return SaveFailureText({TSaveFailure::NoSpace, u""});
     },
     "cannot be written: no space"},
    {"a pipe in its place",
     [] {
       return SaveFailureText({TSaveFailure::NotAFile, u""});
     },
     "cannot be written: a pipe, device or socket in its place"},
};

class Sentences : public testing::TestWithParam<Case> {};

TEST_P(Sentences, AgreeWithTheirCountsAndNeverCountNone) {
  const std::string words = GetParam().words();
  EXPECT_EQ(words, GetParam().expected);
  // A count of none, as "0 entities" or ": 0 by Font"; the 0 a bad number reads as is none.
  EXPECT_FALSE(std::regex_search(words, std::regex("(^|[ (:])0 [a-z]"))) << words;
}

// GoogleTest allows only letters, digits and underscores in these names, so every other character
// becomes an underscore: "a text alone" runs as a_text_alone. The cast to unsigned char is needed
// because std::isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Words, Sentences, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace vorn
