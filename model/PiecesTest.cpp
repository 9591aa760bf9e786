// Work cut into pieces gives what one pass gives: the same model, report and output bytes,
// wherever the cuts fall.
#include <gtest/gtest.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "ModelInternals.h"
#include "Pieces.h"
#include "Platform.h"
#include "TestSupport.h"

namespace vorn {
namespace {

// Inputs with every kind, polylines and a dimension, in every encoding and line ending.
const std::vector<std::string> kInputs = {
    "../../samples/JWC_TEMP.TXT",
    "../fuzz/corpus/exchange/every-kind-ansi-lf",
    "../fuzz/corpus/exchange/every-kind-cr",
    "../fuzz/corpus/exchange/every-kind-utf8",
    "../fuzz/corpus/exchange/sample-utf16be",
    "../fuzz/corpus/exchange/sample-utf16le",
};

// Texts whose state crosses lines: first occurrences late in the text, a dimension whose line
// and text fall either side of a cut, polyline numbering, marks and indicated points (taken
// by a line and by an entity command), text sizes from the header, and lines no command takes.
constexpr std::string_view kStateful =
    "junk line\n"
    "hcw 1 2 3 4 5 6 7 8 9 10\n"
    "0 0 1 1\n"
    "z3\nhhp7ln\n"
    "pl\n1 1 2 2\n2 2 3 3\n#\n"
    "lg2 5\nlgn \xE5\x90\x8D\xE5\x89\x8D\nly3 7\nlyn layer name\n"
    "msg\n0 0 30 40\ncs 15 20 10 0 \"50\n"
    "hp12ci 3 4\n"
    "z2\nhhp5\nci 0 0 1\nci 1 1 1\n"
    "cn4\ncc2\ncn\"$<Arial>\nch 1 2 3 4 \"text\n"
    "lc10 255\nsl 0 0 1 0 1 1\n"
    "pl\n5 5 6 6\nci 1 1 1\n6 6 7 7\n"
    "another junk\nlw3\nlc4\nlt5\n"
    "msg\n1 1 2 2\n"
    "\n\n"
    "cs 1 1 1 1 \"last\n";

// Everything the model holds that a read sets: the JSON dump and the arrays as they are.
std::string Snapshot(const TJGdata& jg) {
  std::string all = ModelJson(jg);
  ForEachArray(jg, [&](EntKind kind, const auto& array, int count) {
    all += " " + std::to_string(kind) + ":" + std::to_string(count) + "/" +
           std::to_string(array.size());
  });
  all += " order:" + std::to_string(jg.EntN) + "/" + std::to_string(jg.EntNo.size());
  const TEntLine& d = jg.EntSunLine;
  all += " sun:" + std::to_string(d.att.Col) + "," + std::to_string(d.x2);
  return all;
}

struct Read {
  std::string model;
  std::string report;
};

// Reads the inputs one after another into one model, in pieces of `units` (0: whole).
Read ReadAll(const std::vector<std::string>& inputs, std::size_t units) {
  TJGdata jg;
  TModelInternals::PieceUnits(jg) = units;
  TReadReport report;
  for (const std::string& bytes : inputs) EXPECT_TRUE(jg.ReadBytes(bytes, report));
  return {Snapshot(jg), ReadReportJson(report)};
}

TEST(Pieces, ReadingInPiecesGivesTheModelOfOnePass) {
  std::vector<std::string> all;
  for (const std::string& name : kInputs) all.push_back(test::FixtureBytes(name));
  all.emplace_back(kStateful);
  all.push_back("\xEF\xBB\xBF" + std::string(kStateful));
  for (const std::string& bytes : all) {
    const Read whole = ReadAll({bytes}, 0);
    for (const std::size_t units : {1, 2, 7, 40, 300}) {
      const Read cut = ReadAll({bytes}, units);
      EXPECT_EQ(cut.model, whole.model) << bytes.substr(0, 40) << " in pieces of " << units;
      EXPECT_EQ(cut.report, whole.report) << bytes.substr(0, 40) << " in pieces of " << units;
    }
  }
  // Into a model that already holds what an earlier read stored.
  const Read whole = ReadAll(all, 0);
  const Read cut = ReadAll(all, 5);
  EXPECT_EQ(cut.model, whole.model);
  EXPECT_EQ(cut.report, whole.report);
}

TEST(Pieces, ReadingDecodedTextInPiecesGivesTheModelOfOnePass) {
  const std::u16string text =
      codec::FromUtf8(std::string(kStateful) + "\0after the NUL\n" + std::string(kStateful))
          .value();
  TJGdata whole, cut;
  TModelInternals::PieceUnits(cut) = 3;
  TReadReport wholeReport, cutReport;
  whole.ReadText(text, wholeReport);
  cut.ReadText(text, cutReport);
  EXPECT_EQ(Snapshot(cut), Snapshot(whole));
  EXPECT_EQ(ReadReportJson(cutReport), ReadReportJson(wholeReport));
}

// Invalid UTF-8 anywhere leaves the model as it was, however the text would be cut.
TEST(Pieces, UndecodableTextIsNotReadInPartAtAll) {
  TJGdata jg;
  TModelInternals::PieceUnits(jg) = 1;
  TReadReport report;
  const std::string bytes = "\xEF\xBB\xBF" + std::string(kStateful) + "ch 1 2 3 4 \"\xC3\n";
  EXPECT_FALSE(jg.ReadBytes(bytes, report));
  EXPECT_EQ(report.status, TReadStatus::Undecodable);
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(report.lines, 0);
}

TEST(Pieces, EndsCutEveryForcedSizeAndAtMostTheMostPieces) {
  EXPECT_EQ(pieces::Ends(10, 3, 0, 0.3, 0), (std::vector<std::size_t>{3, 6, 9, 10}));
  EXPECT_EQ(pieces::Ends(0, 3, 0, 0.3, 0), (std::vector<std::size_t>{0}));
  EXPECT_LE(pieces::Ends(1000, 1, 0, 0.3, 0).size(), pieces::kMost);
  EXPECT_EQ(pieces::Ends(500, 0, 1000, 0.3, 0), (std::vector<std::size_t>{500}));
  const std::vector<std::size_t> machine = pieces::Ends(1 << 20, 0, 1000, 0.3, 0);
  EXPECT_EQ(machine.back(), std::size_t{1} << 20);
  for (std::size_t j = 1; j < machine.size(); ++j) EXPECT_LT(machine[j - 1], machine[j]);
  // A limit of one thread keeps the work whole.
  EXPECT_EQ(pieces::Ends(1 << 20, 0, 1000, 0.3, 1), (std::vector<std::size_t>{1 << 20}));
}

TEST(Pieces, RunRethrowsWhatAPieceThrew) {
  std::vector<int> done(5, 0);
  EXPECT_THROW(pieces::Run(5, 0,
                           [&](std::size_t j) {
                             done[j] = 1;
                             if (j == 3) throw std::runtime_error("piece 3");
                           }),
               std::runtime_error);
  EXPECT_EQ(done, std::vector<int>(5, 1));
}

// No more threads run at once than the limit allows, the calling one included; with a limit
// of one every piece runs on the calling thread.
TEST(Pieces, RunKeepsToTheThreadLimit) {
  for (const int limit : {1, 2, 3}) {
    std::vector<std::thread::id> ran(6);
    pieces::Run(ran.size(), limit, [&](std::size_t j) { ran[j] = std::this_thread::get_id(); });
    std::sort(ran.begin(), ran.end());
    const auto threads = std::unique(ran.begin(), ran.end()) - ran.begin();
    EXPECT_EQ(threads, limit) << limit;
  }
  std::thread::id only;
  pieces::Run(1, 1, [&](std::size_t) { only = std::this_thread::get_id(); });
  EXPECT_EQ(only, std::this_thread::get_id());
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// The lines S_EntAll writes for the model read from bytes, with the walk cut every `entities`
// (0: whole) and Escape held from the poll numbered escapeAt on (0: never).
test::Lines Written(const std::string& bytes, int entities, std::array<int, 8> forced,
                    int escapeAt = 0) {
  TJGdata jg;
  EXPECT_TRUE(jg.ReadBytes(bytes));
  TModelInternals::PieceEntities(jg) = entities;
  int polls = 0;
  jg.EscPoll = [&] { return escapeAt > 0 && ++polls >= escapeAt; };
  jg.SendMem(u"hd");
  const auto [a1, a2, a3, a4, a5, a6, a7, a8] = forced;
  jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8);
  test::Lines lines = test::BufferedLines(jg);
  // The walk leaves the state a single walk leaves, and the next walk writes from it.
  lines.push_back(codec::FromUtf8(ModelJson(jg)).value());
  escapeAt = 0;
  jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8);
  lines.emplace_back(u"-- again --");
  for (const std::u16string& line : jg.t_Mem) lines.emplace_back(line);
  return lines;
}

// Many entities whose attributes change now and then, so that cuts fall between changes.
std::string ManyEntities(int count) {
  std::string text = "hd\n";
  for (int i = 0; i < count; ++i) {
    if (i % 7 == 0) text += "lc" + std::to_string(1 + i % 9) + "\n";
    if (i % 11 == 0) text += "ly" + std::to_string(i % 16 < 10 ? i % 10 : 3) + "\n";
    if (i % 13 == 0) text += "z2\n";
    if (i % 17 == 0) text += "cn" + std::to_string(1 + i % 10) + "\n";
    text += i % 5 == 0 ? "ch 1 2 3 4 \"t" + std::to_string(i) + "\n"
                       : std::to_string(i) + " 0 " + std::to_string(i + 1) + " 5\n";
  }
  return text;
}

TEST(Pieces, WritingInPiecesGivesTheLinesOfOneWalk) {
  std::vector<std::string> all;
  for (const std::string& name : kInputs) all.push_back(test::FixtureBytes(name));
  all.emplace_back(kStateful);
  all.push_back(ManyEntities(400));
  const std::array<std::array<int, 8>, 3> forcings = {{{-1, -1, -1, -1, -1, -1, -1, 0},
                                                       {3, 4, 5, 2, 1, 7, 2, 255},
                                                       {-1, -1, 10, -1, -1, -1, -1, 99}}};
  for (const std::string& bytes : all) {
    for (const auto& forced : forcings) {
      const test::Lines whole = Written(bytes, 0, forced);
      for (const int entities : {1, 2, 7, 50}) {
        EXPECT_EQ(Written(bytes, entities, forced), whole)
            << bytes.substr(0, 40) << " in pieces of " << entities;
      }
    }
  }
}

// Polylines whose groups cross every cut: runs of one curve broken by a colour, by another
// curve and by an entity written between, with lines of no length (left out, standing
// between nothing) and values that come back different among them.
std::string PolylineRuns(int count) {
  std::string text = "hd\n";
  for (int i = 0; i < count; ++i) {
    if (i % 9 == 0) text += "pl\n";
    if (i % 23 == 0) text += "lc" + std::to_string(1 + i % 5) + "\n";
    if (i % 31 == 0) text += "z" + std::to_string(1 + i % 5) + "\n";
    const std::string x = std::to_string(i);
    if (i % 13 == 0) {
      text += "ci " + x + " 0 5\n";
    } else if (i % 7 == 0) {
      text += x + " 0 " + x + " 0\n";  // no length
    } else {
      text += x + " 0 " + std::to_string(i + 1) + " 5\n";
    }
    if (i % 9 == 8 || i % 29 == 0) text += "#\n";
    if (i % 37 == 0) text += "cn-3\nch 1 2 3 4 \"t\n";
  }
  return text;
}

// The library's write-back planned, checked and written in pieces gives the bytes and the
// change report of one walk.
TEST(Pieces, AWriteBackInPiecesGivesTheBytesAndReportOfOneWalk) {
  const std::string bytes = PolylineRuns(600);
  const auto written = [&](int entities) {
    TJGdata jg;
    EXPECT_TRUE(jg.ReadBytes(bytes));
    TModelInternals::PieceEntities(jg) = static_cast<std::size_t>(entities);
    std::string out;
    const WriteBackReport report = WriteBackBytes(jg, out, {.pollEscape = false});
    out += " changed " + std::to_string(report.changes.changed) + " in";
    for (const int n : report.changes.byRule) out += " " + std::to_string(n);
    for (const TChangeAt& c : report.changes.first)
      out += " " + std::to_string(c.pos) + c.field + c.before + ">" + c.after;
    return out;
  };
  const std::string whole = written(0);
  EXPECT_NE(whole.find("\npl\r\n"), std::string::npos);
  for (const int entities : {1, 2, 5, 9, 40}) {
    EXPECT_EQ(written(entities), whole) << "in pieces of " << entities;
  }
}

// Escape stops a cut walk where it stops a whole one, in the first piece or a later one: the
// lines written go, and what follows comes from the state at that position.
TEST(Pieces, EscapeStopsACutWalkAtTheSamePosition) {
  const std::string bytes = ManyEntities(1000);
  const std::array<int, 8> keep = {-1, -1, -1, -1, -1, -1, -1, 0};
  for (const int escapeAt : {1, 2, 4, 9, 10}) {
    const test::Lines whole = Written(bytes, 0, keep, escapeAt);
    for (const int entities : {30, 250, 400}) {
      EXPECT_EQ(Written(bytes, entities, keep, escapeAt), whole)
          << "Escape at poll " << escapeAt << ", pieces of " << entities;
    }
  }
}

// The whole chain at the size users have: a file read and written in pieces by the machine's
// own measure is byte for byte the file read and written whole.
TEST(Pieces, ALargeFileReadAndWrittenByTheMachineIsTheSame) {
  const std::string bytes = ManyEntities(60000);
  const auto output = [&](bool whole) {
    TJGdata jg;
    if (whole) {
      TModelInternals::PieceUnits(jg) = bytes.size();
      TModelInternals::PieceEntities(jg) = 1 << 30;
    }
    EXPECT_TRUE(jg.ReadBytes(bytes));
    WriteEntities(jg, {.pollEscape = false});
    return jg.OutputBytes();
  };
  EXPECT_TRUE(output(false) == output(true));
}

}  // namespace
}  // namespace vorn
