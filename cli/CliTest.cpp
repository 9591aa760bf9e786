// vorn-cli run in process through RunCli: every refusal with its exit code and exact message,
// and the requests that print and leave files alone. The process-level suite keeps what needs a
// process: bytes on standard output, wide arguments, the replacement of files.
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/Transform.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Arguments.h"
#include "Cli.h"
#include "TestSupport.h"
#include "Version.h"

namespace vorn::cli {
namespace {

using test::PrintTo;

// Layer group 0, layer 3, text size kind 1 and one 2.5D text in metres.
constexpr char kRoad[] = "lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n";
// A 2.5D-looking "ch" text, which is no 2.5D text.
constexpr char kNoTexts[] = "ch 0 0 10 0 \"1.2V\r\n";
// Ends the messages about options that are unknown, missing, repeated or in conflict. A malformed
// value, such as the list "1,,2", gets its message without this tail. As a char array it cannot be
// added to a string literal, so the cases wrap it in std::string unless another operand is a
// std::string already.
constexpr char kUsage[] = "\nRun with --help for more information.\n";
// The road, then a NUL at the start of line 5 with lines after it.
const std::string kCut = std::string(kRoad) + std::string("\0c2 0 0 1 0 \"2V\r\n", 16);
// No 2.5D text, and a NUL inside line 1.
const std::string kCutNoTexts = std::string("ch 0 0 1 0 \"x\0\"y\r\n", 19);
// The road with one block reference, and with two.
const std::string kOneBlock = std::string(kRoad) + "BL 0 0 door\r\n";
// Built on the road, so both block files also hold one 2.5D text. That lets a case pass the text
// and item checks and reach the block check, and two references exercise the plural wording where
// kOneBlock exercises the singular.
const std::string kTwoBlocks = kOneBlock + "BL 5 0 door\r\n";

// The entries of the test's folder, which no refusal may change.
const std::vector<std::string> kEntries = {"bad-utf8.txt", "block.txt", "blocks.txt",
                                           "cut-none.txt", "cut.txt",   "folder",
                                           "in.txt",       "none.txt"};

// What one run leaves behind. The two streams are kept apart so that a test can tell a message on
// standard error from the same words printed among the output.
struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// A folder holding in.txt (one 2.5D text), none.txt (none), an empty folder and a file whose
// UTF-8 cannot be decoded. In arguments and messages, "@" stands for the folder's path.
class CliRun : public testing::Test {
 protected:
  // gtest builds a new fixture and calls this before each test, so a test may overwrite a file, as
  // DropBlocksWritesWithoutThem does, without changing the input of another. A file added here
  // must also go into kEntries, in its place in the order, or the comparisons with Entries() fail.
  void SetUp() override {
    folder_.Write("in.txt", kRoad);
    folder_.Write("none.txt", kNoTexts);
    folder_.Write("cut.txt", kCut);
    folder_.Write("cut-none.txt", kCutNoTexts);
    folder_.Write("block.txt", kOneBlock);
    folder_.Write("blocks.txt", kTwoBlocks);
    // EF BB BF is the UTF-8 byte order mark. C3 then opens a two-byte sequence whose second byte
    // must lie in 80 to BF, and 28 does not, so the text line is malformed UTF-8.
    folder_.Write("bad-utf8.txt",
                  "\xEF\xBB\xBF"
                  "c2 0 0 1 0 \"\xC3\x28\r\n");  // C3 28: cut
    // Serves twice: as a FILE that is a folder, and as an OUT whose place is taken by a folder. It
    // stays empty, so the tests can see whether a failed run left something inside.
    std::filesystem::create_directory(folder_ / "folder");
  }

  // Replaces each "@" by the folder's path with a separator at its end, so "@in.txt" becomes the
  // full path of in.txt. Arguments and expected messages both pass through here, which makes them
  // agree on the path as the program repeats it. A literal "@" can therefore not be used in a
  // case.
  std::string Placed(const std::string& s) const {
    const std::string prefix = folder_.path().string() + std::string(1, Separator());
    std::string placed;
    for (char c : s) placed += c == '@' ? prefix : std::string(1, c);
    return placed;
  }
  // On Windows the preferred separator is a wchar_t, hence the cast to char. It loses nothing, as
  // both the backslash and the slash are ASCII.
  static char Separator() { return static_cast<char>(std::filesystem::path::preferred_separator); }

  // Captures standard output in a string stream and adds it to the outcome of CliTo. The split
  // exists so that a test can hand CliTo a stream of its own, such as one that refuses all bytes.
  Outcome Cli(const std::vector<std::string>& args) const {
    std::ostringstream out;
    Outcome run = CliTo(args, out);
    run.out = out.str();
    return run;
  }
  // The same, printing to out; Outcome::out is left empty.
  Outcome CliTo(const std::vector<std::string>& args, std::ostream& out) const {
    std::vector<std::string> placed;
    for (const std::string& a : args) placed.push_back(Placed(a));
    // RunCli asks for a new model, so each run gets its own. Two runs in one test then share
    // nothing but the files in the folder.
    TJGdata jg;
    std::ostringstream err;
    const int code = RunCli(placed, jg, out, err);
    return {code, "", err.str()};
  }

  test::TempFolder folder_;
};

// One refused command line and all it may leave behind. Names within one instantiation must
// differ, since gtest accepts no duplicates; names such as FileMissing and Blocks occur in both
// tables and are kept apart by the prefixes Cli and CliTransform.
struct RefusalCase {
  const char* name;
  // The arguments without the program name, with "@" for the folder. The list may be empty, as in
  // NoCommand.
  std::vector<std::string> args;
  int code;
  // The whole of standard error, final line break included, with "@" still to be replaced. A
  // second message or a missing line break fails the case, because the comparison is for equality
  // and not for a part.
  std::string message;
};

// Joins the folder of CliRun with a case as parameter. The one test body below runs for both
// tables, so a new refusal needs a row and no code.
class CliRefusal : public CliRun, public testing::WithParamInterface<RefusalCase> {};

// Nothing on standard output, the exact message, and every file as it was.
TEST_P(CliRefusal, ExitsWithTheMessageAndTouchesNoFile) {
  const RefusalCase& c = GetParam();
  // Runs the case for real, through parsing, reading and the checks of the command, so a row also
  // pins the order of the checks: when two refusals apply, the message shows which came first.
  const Outcome run = Cli(c.args);
  EXPECT_EQ(run.code, c.code);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, Placed(c.message));
  // Without -o the output goes to FILE itself, so a check that comes too late would overwrite the
  // input under the same name. The list of entries would not show that, which is why contents are
  // compared too.
  EXPECT_EQ(folder_.Read("in.txt"), kRoad);
  EXPECT_EQ(folder_.Read("none.txt"), kNoTexts);
  EXPECT_EQ(folder_.Read("cut.txt"), kCut);
  EXPECT_EQ(folder_.Read("blocks.txt"), kTwoBlocks);
  // Catches what the contents cannot: an out.txt that a refused run with -o created after all, or
  // a leftover temporary file. The comparison covers order as well as names.
  EXPECT_EQ(folder_.Entries(), kEntries);
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "folder"));
}

// The window's own words, which Convert takes from OkRefusal and prints without the "vorn-cli: "
// prefix. They say that there are no 2.5D texts, and they win over the next message when a file
// without texts is also given no selection.
const std::string kNoTextsMessage = "2.5D文字がありません。\n";
// Says that no 2.5D text is selected. It answers a convert with none of --all, --select and
// --none, which Convert treats as an empty selection; --none asks for the same on purpose and is
// let through.
const std::string kNothingSelected = "2.5D文字を選択していません。\n";

// The checks come in this order: usage (2), FILE (2), a NUL that cuts FILE short (2), the
// window's two refusals in its words (1), items that do not exist (2), block references
// without --drop-blocks (1); then OUT that cannot be written (2), below.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliRefusal,
    testing::Values(
        RefusalCase{
            "UnknownOption",
            {"convert", "@in.txt", "--bogus"},
            2,
            "vorn-cli: The following argument was not expected: --bogus" + std::string(kUsage)},
        RefusalCase{
            "MissingFile", {"convert"}, 2, "vorn-cli: FILE is required" + std::string(kUsage)},
        RefusalCase{"MissingList",
                    {"convert", "@in.txt", "--select"},
                    2,
                    "vorn-cli: --select: 1 required LIST missing" + std::string(kUsage)},
        RefusalCase{"AllWithSelect",
                    {"convert", "@in.txt", "--all", "--select", "1"},
                    2,
                    "vorn-cli: --all excludes --select" + std::string(kUsage)},
        RefusalCase{"PreviewSelectWithAll",
                    {"preview", "@in.txt", "--select", "1", "--all"},
                    2,
                    "vorn-cli: --all excludes --select" + std::string(kUsage)},
        RefusalCase{"NoneWithAll",
                    {"convert", "@in.txt", "--none", "--all"},
                    2,
                    "vorn-cli: --all excludes --none" + std::string(kUsage)},
        RefusalCase{"SelectTwice",
                    {"convert", "@in.txt", "--select", "1", "--select", "1"},
                    2,
                    "vorn-cli: --select: At Most 1 required but received 2" + std::string(kUsage)},
        RefusalCase{"EmptyListItem",
                    {"convert", "@in.txt", "--select", "1,,2"},
                    2,
                    "vorn-cli: --select: empty item in \"1,,2\"\n"},
        RefusalCase{"DescendingRange",
                    {"convert", "@in.txt", "--select", "2-1"},
                    2,
                    "vorn-cli: --select: malformed item \"2-1\" in \"2-1\"\n"},
        RefusalCase{"BlankInList",
                    {"convert", "@in.txt", "--select", "1, 2"},
                    2,
                    "vorn-cli: --select: malformed item \" 2\" in \"1, 2\"\n"},
        RefusalCase{
            "ListTakesNoSelection",
            {"list", "@in.txt", "--all"},
            2,
            "vorn-cli: The following argument was not expected: --all" + std::string(kUsage)},
        RefusalCase{"UsageIsCheckedBeforeFile",
                    {"convert", "@missing.txt", "--select", "x"},
                    2,
                    "vorn-cli: --select: malformed item \"x\" in \"x\"\n"},
        RefusalCase{"NoCommand", {}, 2, "vorn-cli: A subcommand is required" + std::string(kUsage)},
        RefusalCase{"FileMissing",
                    {"convert", "@missing.txt", "--all"},
                    2,
                    "vorn-cli: @missing.txt: no such file\n"},
        RefusalCase{"FileIsFolder", {"list", "@folder"}, 2, "vorn-cli: @folder: is a folder\n"},
        RefusalCase{"FileUndecodable",
                    {"dump", "@bad-utf8.txt"},
                    2,
                    "vorn-cli: @bad-utf8.txt: cannot be decoded\n"},
        RefusalCase{"NulCut",
                    {"convert", "@cut.txt", "--all", "-o", "@out.txt"},
                    2,
                    "vorn-cli: @cut.txt: a NUL character on line 5 cuts the file short; nothing is "
                    "written\n"},
        RefusalCase{"NulCutWithNone",
                    {"convert", "@cut.txt", "--none"},
                    2,
                    "vorn-cli: @cut.txt: a NUL character on line 5 cuts the file short; nothing is "
                    "written\n"},
        RefusalCase{"NulCutBeforeNoTexts",
                    {"convert", "@cut-none.txt", "--all"},
                    2,
                    "vorn-cli: @cut-none.txt: a NUL character on line 1 cuts the file short; "
                    "nothing is written\n"},
        RefusalCase{"OneBlock",
                    {"convert", "@block.txt", "--all"},
                    1,
                    "vorn-cli: 1 block reference cannot be written back and would be deleted from "
                    "the drawing; give --drop-blocks to convert without them\n"},
        RefusalCase{"Blocks",
                    {"convert", "@blocks.txt", "--none", "-o", "@out.txt"},
                    1,
                    "vorn-cli: 2 block references cannot be written back and would be deleted "
                    "from the drawing; give --drop-blocks to convert without them\n"},
        RefusalCase{"NoSelectionBeforeBlocks", {"convert", "@blocks.txt"}, 1, kNothingSelected},
        RefusalCase{"MissingItemBeforeBlocks",
                    {"convert", "@blocks.txt", "--select", "2"},
                    2,
                    "vorn-cli: --select: item 2 does not exist; the file has 1 2.5D text\n"},
        RefusalCase{"NoTexts", {"convert", "@none.txt", "--all"}, 1, kNoTextsMessage},
        RefusalCase{"NoTextsBeforeNoSelection", {"convert", "@none.txt"}, 1, kNoTextsMessage},
        RefusalCase{"NoTextsBeforeMissingItem",
                    {"convert", "@none.txt", "--select", "9"},
                    1,
                    kNoTextsMessage},
        RefusalCase{"NoSelection", {"convert", "@in.txt"}, 1, kNothingSelected},
        RefusalCase{
            "NoSelectionWithOut", {"convert", "@in.txt", "-o", "@out.txt"}, 1, kNothingSelected},
        RefusalCase{"ItemBeyondTheTexts",
                    {"convert", "@in.txt", "--select", "1-2"},
                    2,
                    "vorn-cli: --select: item 2 does not exist; the file has 1 2.5D text\n"},
        RefusalCase{"ItemZero",
                    {"convert", "@in.txt", "--select", "0"},
                    2,
                    "vorn-cli: --select: item 0 does not exist; the file has 1 2.5D text\n"},
        RefusalCase{"PreviewItemBeyondTheTexts",
                    {"preview", "@in.txt", "--select", "2"},
                    2,
                    "vorn-cli: --select: item 2 does not exist; the file has 1 2.5D text\n"},
        RefusalCase{"PreviewItemWithoutTexts",
                    {"preview", "@none.txt", "--select", "1"},
                    2,
                    "vorn-cli: --select: item 1 does not exist; the file has 0 2.5D texts\n"}),
    test::CaseName());

// The map options as the parser lists them in its messages, in this order. A new map option
// changes this text. Being a std::string, it lets the cases append kUsage without a conversion.
const std::string kMapOptions = "[--move,--rotate,--scale,--mirror,--matrix]";
// Must match the text in TransformAndWrite byte for byte. It has no usage tail, since the command
// line itself was well formed. For example, --matrix 1,2,2,4,0,0 has six proper numbers, but its
// determinant is 1*4 - 2*2 = 0.
const std::string kNoInverse =
    "vorn-cli: the map has no inverse or holds a number that is not finite: it would flatten "
    "every shape; nothing is written\n";

// transform checks in this order: usage (2), FILE (2), the NUL cut (2), a map with no inverse
// (2), block references without --drop-blocks (1); then OUT, below.
INSTANTIATE_TEST_SUITE_P(
    CliTransform, CliRefusal,
    testing::Values(
        RefusalCase{"NoMap",
                    {"transform", "@in.txt"},
                    2,
                    "vorn-cli: Exactly 1 option from " + kMapOptions + " is required" + kUsage},
        RefusalCase{"TwoMaps",
                    {"transform", "@in.txt", "--move", "1,2", "--rotate", "90"},
                    2,
                    "vorn-cli: Exactly 1 option from " + kMapOptions +
                        " is required and 2 were given" + kUsage},
        RefusalCase{"MoveTwice",
                    {"transform", "@in.txt", "--move", "1,2", "--move", "3,4"},
                    2,
                    "vorn-cli: --move: At Most 1 required but received 2" + std::string(kUsage)},
        RefusalCase{"MissingNumbers",
                    {"transform", "@in.txt", "--scale"},
                    2,
                    "vorn-cli: --scale: 1 required SX[,SY[,CX,CY]] missing" + std::string(kUsage)},
        RefusalCase{"MoveOneNumber",
                    {"transform", "@in.txt", "--move", "10"},
                    2,
                    "vorn-cli: --move: takes DX,DY, not 1 number in \"10\"\n"},
        RefusalCase{"RotateTwoNumbers",
                    {"transform", "@in.txt", "--rotate", "90,1"},
                    2,
                    "vorn-cli: --rotate: takes DEG[,CX,CY], not 2 numbers in \"90,1\"\n"},
        RefusalCase{"ScaleThreeNumbers",
                    {"transform", "@in.txt", "--scale", "1,2,3"},
                    2,
                    "vorn-cli: --scale: takes SX[,SY[,CX,CY]], not 3 numbers in \"1,2,3\"\n"},
        RefusalCase{"ScaleFiveNumbers",
                    {"transform", "@in.txt", "--scale", "1,2,3,4,5"},
                    2,
                    "vorn-cli: --scale: takes SX[,SY[,CX,CY]], not 5 numbers in \"1,2,3,4,5\"\n"},
        RefusalCase{"MirrorThreeNumbers",
                    {"transform", "@in.txt", "--mirror", "0,0,1"},
                    2,
                    "vorn-cli: --mirror: takes X1,Y1,X2,Y2, not 3 numbers in \"0,0,1\"\n"},
        RefusalCase{"MatrixSevenNumbers",
                    {"transform", "@in.txt", "--matrix", "1,0,0,1,0,0,0"},
                    2,
                    "vorn-cli: --matrix: takes A,B,C,D,E,F, not 7 numbers in \"1,0,0,1,0,0,0\"\n"},
        RefusalCase{"NoNumberAtAll",
                    {"transform", "@in.txt", "--move", ""},
                    2,
                    "vorn-cli: --move: takes DX,DY, not 0 numbers in \"\"\n"},
        RefusalCase{"Word",
                    {"transform", "@in.txt", "--mirror", "0,0,0,y"},
                    2,
                    "vorn-cli: --mirror: \"y\" is not a number in \"0,0,0,y\"\n"},
        RefusalCase{"DecimalComma",
                    {"transform", "@in.txt", "--rotate", "1;5"},
                    2,
                    "vorn-cli: --rotate: \"1;5\" is not a number in \"1;5\"\n"},
        RefusalCase{"PlusSign",
                    {"transform", "@in.txt", "--move", "+1,0"},
                    2,
                    "vorn-cli: --move: \"+1\" is not a number in \"+1,0\"\n"},
        RefusalCase{"Blank",
                    {"transform", "@in.txt", "--move", "1, 0"},
                    2,
                    "vorn-cli: --move: \" 0\" is not a number in \"1, 0\"\n"},
        RefusalCase{"Hexadecimal",
                    {"transform", "@in.txt", "--move", "0x10,0"},
                    2,
                    "vorn-cli: --move: \"0x10\" is not a number in \"0x10,0\"\n"},
        RefusalCase{"TrailingComma",
                    {"transform", "@in.txt", "--scale", "2,"},
                    2,
                    "vorn-cli: --scale: empty item in \"2,\"\n"},
        RefusalCase{"OutOfRange",
                    {"transform", "@in.txt", "--scale", "1e400"},
                    2,
                    "vorn-cli: --scale: \"1e400\" is out of range in \"1e400\"\n"},
        RefusalCase{"Infinite",
                    {"transform", "@in.txt", "--move", "inf,0"},
                    2,
                    "vorn-cli: --move: \"inf\" is not a finite number in \"inf,0\"\n"},
        RefusalCase{"NotANumber",
                    {"transform", "@in.txt", "--rotate", "nan"},
                    2,
                    "vorn-cli: --rotate: \"nan\" is not a finite number in \"nan\"\n"},
        RefusalCase{"MirrorThroughInfinity",
                    {"transform", "@in.txt", "--mirror", "0,0,-infinity,1"},
                    2,
                    "vorn-cli: --mirror: \"-infinity\" is not a finite number in "
                    "\"0,0,-infinity,1\"\n"},
        RefusalCase{"MirrorAboutOnePoint",
                    {"transform", "@in.txt", "--mirror", "1,2,1,2"},
                    2,
                    "vorn-cli: --mirror: the two points are one and name no line in "
                    "\"1,2,1,2\"\n"},
        RefusalCase{"UsageIsCheckedBeforeFile",
                    {"transform", "@missing.txt", "--move", "1"},
                    2,
                    "vorn-cli: --move: takes DX,DY, not 1 number in \"1\"\n"},
        RefusalCase{"FileMissing",
                    {"transform", "@missing.txt", "--scale", "0"},
                    2,
                    "vorn-cli: @missing.txt: no such file\n"},
        RefusalCase{"NulCutBeforeTheMap",
                    {"transform", "@cut.txt", "--scale", "0", "-o", "@out.txt"},
                    2,
                    "vorn-cli: @cut.txt: a NUL character on line 5 cuts the file short; nothing is "
                    "written\n"},
        RefusalCase{"ScaleZero", {"transform", "@in.txt", "--scale", "0"}, 2, kNoInverse},
        RefusalCase{"ScaleFlattensOntoALine",
                    {"transform", "@in.txt", "--scale", "1,0", "-o", "-"},
                    2,
                    kNoInverse},
        RefusalCase{
            "ParallelColumns", {"transform", "@in.txt", "--matrix", "1,2,2,4,0,0"}, 2, kNoInverse},
        // A determinant too large for a double is not finite either.
        RefusalCase{
            "Overflow", {"transform", "@in.txt", "--matrix", "1e300,0,0,1e300,0,0"}, 2, kNoInverse},
        RefusalCase{
            "MapBeforeBlocks", {"transform", "@blocks.txt", "--scale", "0,0,5,5"}, 2, kNoInverse},
        RefusalCase{"Blocks",
                    {"transform", "@blocks.txt", "--move", "1,2", "-o", "@out.txt"},
                    1,
                    "vorn-cli: 2 block references cannot be written back and would be deleted "
                    "from the drawing; give --drop-blocks to convert without them\n"},
        // A block reference cannot turn, but the refusal alone is said.
        RefusalCase{"TurnedBlock",
                    {"transform", "@block.txt", "--rotate", "30"},
                    1,
                    "vorn-cli: 1 block reference cannot be written back and would be deleted from "
                    "the drawing; give --drop-blocks to convert without them\n"}),
    test::CaseName());

// Compares exactly, without a tolerance. That works because the expected matrix comes from the
// same library function with the same doubles, or from literals that read as the same doubles as
// the argument. A tolerance could hide a small error in reading a number.
bool SameMatrix(const TMatrix& x, const TMatrix& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.e == y.e && x.f == y.f;
}

// Each map option makes the map of the library's function for it, with every number in its
// place and the defaults the command line promises.
TEST(CliTransform, EachOptionMakesItsMap) {
  // The rows also pin which spellings are accepted: a value that begins with a minus sign is not
  // taken for an option, and ".5", "5." and "-1E-3" are numbers, while the table above refuses
  // "+1" and "0x10". A lone "--scale 2" must scale both axes by 2.
  const struct {
    // Exactly two elements, the option and its value; the trace below reads both by index.
    std::vector<std::string> map;
    TMatrix matrix;
  } cases[] = {
      {{"--move", "10,-5"}, MoveBy(10, -5)},
      {{"--move", "-0.25,1e3"}, MoveBy(-0.25, 1000)},
      {{"--rotate", "30"}, RotateBy(30)},
      {{"--rotate", "-90"}, RotateBy(-90)},
      {{"--rotate", "45,1.5,-2"}, RotateBy(45, 1.5, -2)},
      {{"--scale", "2"}, ScaleBy(2, 2)},
      {{"--scale", "2,0.5"}, ScaleBy(2, 0.5)},
      {{"--scale", "2,3,4,5"}, ScaleBy(2, 3, 4, 5)},
      {{"--scale", "-1,1,7,0"}, ScaleBy(-1, 1, 7, 0)},
      {{"--mirror", "0,0,0,1"}, MirrorAbout(0, 0, 0, 1)},
      {{"--mirror", "1,2,4,6"}, MirrorAbout(1, 2, 4, 6)},
      {{"--matrix", "1,2,3,4,5,6"}, TMatrix{1, 2, 3, 4, 5, 6}},
      {{"--matrix", ".5,0,0,5.,-1E-3,0"}, TMatrix{0.5, 0, 0, 5, -0.001, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map[0] + " " + c.map[1]);
    // The arguments go to ParseArguments alone, which makes the request without reading FILE. No
    // folder is needed, and in.txt stands here as a plain name without "@".
    std::vector<std::string> args = {"transform", "in.txt"};
    args.insert(args.end(), c.map.begin(), c.map.end());
    std::ostringstream out, err;
    auto parsed = ParseArguments(args, out, err);
    // ASSERT and not EXPECT: when parsing ended with an exit code, the std::get below would throw
    // and hide the message that err holds.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << err.str();
    const Request& req = std::get<Request>(parsed);
    EXPECT_EQ(req.command, Command::Transform);
    EXPECT_EQ(req.file, "in.txt");
    EXPECT_TRUE(SameMatrix(req.matrix, c.matrix))
        << req.matrix.a << ' ' << req.matrix.b << ' ' << req.matrix.c << ' ' << req.matrix.d << ' '
        << req.matrix.e << ' ' << req.matrix.f;
    // An OUT that was not given stays unset rather than being filled with FILE. WriteModelBack
    // makes that choice later through value_or, and it must still be able to tell "-o -" from a
    // FILE that is named "-".
    EXPECT_FALSE(req.out.has_value());
    EXPECT_FALSE(req.dropBlocks);
    // One check for both streams: a command line that parses prints nothing at all.
    EXPECT_EQ(out.str() + err.str(), "");
  }
}

// The options of the write-back are those of convert, in any order around the map.
TEST(CliTransform, TakesTheWriteOptionsOfConvert) {
  std::ostringstream out, err;
  // Two values here look like options: the "-" after -o and the "-30,1,2" after --rotate. FILE
  // comes last, so the case also shows that neither value swallows it and that it need not follow
  // the command directly.
  auto parsed = ParseArguments(
      {"transform", "-o", "-", "--rotate", "-30,1,2", "--drop-blocks", "in.txt"}, out, err);
  ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << err.str();
  const Request& req = std::get<Request>(parsed);
  EXPECT_EQ(req.file, "in.txt");
  // The parser keeps "-" as it was typed. Its meaning of standard output is given to it in
  // WriteModelBack.
  EXPECT_EQ(req.out, "-");
  EXPECT_TRUE(req.dropBlocks);
  EXPECT_TRUE(SameMatrix(req.matrix, RotateBy(-30, 1, 2)));
}

// OUT that cannot be written (2): the message gives the reason, then the system's own words,
// which differ between systems and languages.
TEST_F(CliRun, OutThatCannotBeWrittenSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"@nodir/out.txt", "vorn-cli: @nodir/out.txt: cannot be written: no folder ("},
      {"@folder", "vorn-cli: @folder: cannot be written: a folder in its place ("},
  };
  // Both commands end in WriteModelBack, and each is valid up to the write. The failure can then
  // come from OUT alone, after all the refusals of the tables above have been passed.
  const std::vector<std::string> commands[] = {{"convert", "@in.txt", "--all"},
                                               {"transform", "@in.txt", "--move", "1,1"}};
  for (const auto& command : commands) {
    for (const auto& [out, message] : cases) {
      SCOPED_TRACE(command[0] + " -o " + out);
      std::vector<std::string> args = command;
      args.insert(args.end(), {"-o", out});
      const Outcome run = Cli(args);
      EXPECT_EQ(run.code, 2);
      EXPECT_EQ(run.out, "");
      const std::string start = Placed(message);
      // Compares the beginning only, because the words after the parenthesis vary. If the message
      // is shorter than expected, substr returns what there is and the comparison fails without an
      // exception.
      EXPECT_EQ(run.err.substr(0, start.size()), start);
      // The 2 stands for the closing parenthesis and the line break, so the message must hold at
      // least one character between them and the expected start.
      EXPECT_GT(run.err.size(), start.size() + 2);  // the system's words are there
      EXPECT_EQ(run.err.substr(run.err.size() - 2), ")\n");
      // A failed save must clean up: no temporary file may remain, and the missing folder nodir
      // must not have been created.
      EXPECT_EQ(folder_.Entries(), kEntries);
      EXPECT_TRUE(std::filesystem::is_empty(folder_ / "folder"));
    }
  }
}

// --none converts nothing, so it passes the checks of texts and items.
TEST_F(CliRun, NoneWritesEveryEntityBackWithoutTexts) {
  // With --none, Convert skips the count of texts and passes an empty list of flags. The same file
  // with --all is refused with code 1, as the case NoTexts shows.
  const Outcome run = Cli({"convert", "@none.txt", "--none", "-o", "-"});
  EXPECT_EQ(run.code, 0);
  // The whole output, byte for byte. The lines before "ch" are not in the input; the writer adds
  // them. The font name is spelled in escapes because the output is not UTF-8, unlike this source
  // file.
  EXPECT_EQ(run.out,
            "hd\r\nlg0\r\nly0\r\ncn1\r\ncc0\r\n"
            "cn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n"  // <ＭＳ ゴシック>
            "ch 0 0 10 0 \"1.2V\r\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder_.Read("none.txt"), kNoTexts);
}

// --drop-blocks writes the file without its block references, and says so.
TEST_F(CliRun, DropBlocksWritesWithoutThem) {
  // No -o is given, so the result replaces blocks.txt, and the test reads that file back. Dropping
  // the references is what the user asked for, so the run counts as a success and the loss is a
  // warning.
  const Outcome run = Cli({"convert", "@blocks.txt", "--all", "--drop-blocks"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "vorn-cli: warning: 2 block references are left out of the output\n");
  const std::string written = folder_.Read("blocks.txt").value_or("");
  // The text was converted from metres: 1.2 and 3.4 became 1200 and 3400. This check also gives
  // the next one its worth, since an unreadable file is read as an empty string here, in which
  // "BL" would not be found either.
  EXPECT_NE(written.find("c2 100 50 300 0 \"1200,3400V\r\n"), std::string::npos);
  EXPECT_EQ(written.find("BL"), std::string::npos);
}

// transform writes even when entities cannot follow the map exactly, and says how many of each
// kind before the write. Block references are not among them: the write leaves them out, and
// the loss warning says so.
TEST_F(CliRun, TransformWarnsOfEntitiesThatCannotFollowTheMap) {
  // A level 2.5D text, a text at 45 degrees, a mark, a block reference; and a mark alone.
  folder_.Write("mixed.txt",
                std::string(kRoad) + "ch 0 0 5 5 \"x\r\npt 10 20 2 45 3\r\nBL 0 0 door\r\n");
  // Has no block reference, so --drop-blocks leaves nothing out and the loss warning must not
  // appear.
  folder_.Write("mark.txt", "pt 10 20 2 45 3\r\n");
  const std::string blockLeftOut =
      "vorn-cli: warning: 1 block reference is left out of the output\n";
  // Moving and turning suit all the entities of mixed.txt, so only the block is reported. Scaling
  // by 2,1 stretches one axis: the level 2.5D text can follow, the text at 45 degrees and the mark
  // cannot, which makes 2 entities. That warning comes first because WriteModelBack prints the
  // notice before the write and the losses after it.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"@mixed.txt", "--move", "5,5"}, blockLeftOut},
      {{"@mixed.txt", "--rotate", "30,1,1"}, blockLeftOut},
      {{"@mixed.txt", "--scale", "2,1"},
       "vorn-cli: warning: 2 entities cannot follow the map exactly and were brought as close as "
       "they allow: 1 Text, 1 Mark\n" +
           blockLeftOut},
      {{"@mark.txt", "--scale", "1,3"},
       "vorn-cli: warning: 1 entity cannot follow the map exactly and was brought as close as it "
       "allows: 1 Mark\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    std::vector<std::string> args = {"transform", "--drop-blocks", "-o", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome run = Cli(args);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out.substr(0, 4), "hd\r\n");
    // The mark is written even when it could not follow the map exactly. The line break in front
    // makes sure that "pt" is found at the start of a line; both files hold a mark, so the check
    // holds for each case.
    EXPECT_NE(run.out.find("\r\npt "), std::string::npos);
  }
}

// Printing commands show what was read before the NUL and warn that it is not the whole file.
TEST_F(CliRun, PrintingCommandsWarnOfANulCut) {
  const std::string warning =
      "vorn-cli: warning: " + Placed("@cut.txt") +
      ": a NUL character on line 5 cuts the file short; the lines after it are not read\n";
  // One item each, numbered from 1 and followed by a tab. The text "2V" that stands after the NUL
  // must not show up as a second item.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"list", "@cut.txt"}, "1\t1.2,3.4V\n"},
      {{"preview", "@cut.txt", "--all"}, "1\t1200,3400V\n"},
  };
  for (const auto& [args, out] : cases) {
    const Outcome run = Cli(args);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, warning);
  }
  const Outcome dump = Cli({"dump", "@cut.txt"});
  EXPECT_EQ(dump.code, 0);
  // Looks for one member instead of comparing the whole JSON. The comma after the 1 keeps it from
  // matching a longer number such as 10.
  EXPECT_NE(dump.out.find("\n\"EntN\":1,"), std::string::npos);
  EXPECT_EQ(dump.err, warning);
  EXPECT_EQ(folder_.Read("cut.txt"), kCut);
}

// Standard output that takes no bytes (a closed pipe, a full disk): what was to be printed is
// lost, so no command may report success.
TEST_F(CliRun, OutputThatCannotBeWrittenIsAnError) {
  // A stream buffer that never sets up a buffer, so each character written ends up in overflow.
  // Its end-of-file result means failure and makes the stream bad, and the flush in Printed then
  // finds it so.
  struct Refusing : std::streambuf {
    int_type overflow(int_type) override { return traits_type::eof(); }
  };
  // Covers the different ways to standard output: the printing commands, the two writing commands
  // with "-o -", and --version, which ends in the parser before a request exists. Printed must
  // catch that last one too.
  const std::vector<std::string> commands[] = {{"list", "@in.txt"},
                                               {"preview", "@in.txt", "--all"},
                                               {"dump", "@in.txt"},
                                               {"convert", "@in.txt", "--all", "-o", "-"},
                                               {"transform", "@in.txt", "--move", "1,1", "-o", "-"},
                                               {"--version"}};
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    // New for each command, since a stream that has gone bad stays bad and would make the next run
    // fail without a write. The buffer is declared before the stream that points to it, so it is
    // destroyed after it.
    Refusing refusing;
    std::ostream out(&refusing);
    const Outcome run = CliTo(args, out);
    // The printing commands return success themselves, and Printed turns it into the error. The
    // writing commands notice the failure in WriteModelBack and return before the loss warning, so
    // the message stands alone on standard error.
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "vorn-cli: standard output: cannot be written\n");
  }
  EXPECT_EQ(folder_.Read("in.txt"), kRoad);
}

// Version and help are successes on standard output.
TEST_F(CliRun, VersionAndHelpPrintToStandardOutput) {
  const Outcome version = Cli({"--version"});
  EXPECT_EQ(version.code, 0);
  // The macro must expand to a string literal, which the compiler joins with the literals around
  // it.
  EXPECT_EQ(version.out, "vorn-cli " VORN_VERSION_TEXT "\n");
  EXPECT_EQ(version.err, "");

  const Outcome help = Cli({"--help"});
  EXPECT_EQ(help.code, 0);
  // Searches for the names alone, so that a change in the layout of the help text does not break
  // the test.
  for (const char* command : {"list", "preview", "convert", "transform", "dump"}) {
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
  }
  EXPECT_EQ(help.err, "");
  // Asks for help without FILE, which convert otherwise requires: help must be answered before a
  // missing argument is complained about.
  const Outcome convertHelp = Cli({"convert", "--help"});
  EXPECT_EQ(convertHelp.code, 0);
  EXPECT_NE(convertHelp.out.find("--drop-blocks"), std::string::npos);
  const Outcome transformHelp = Cli({"transform", "--help"});
  EXPECT_EQ(transformHelp.code, 0);
  // The placeholders are part of what is searched for. They are the same forms that the messages
  // about a wrong count of numbers repeat, such as "takes DX,DY", so help and refusals describe
  // the options alike.
  for (const char* option :
       {"--move DX,DY", "--rotate DEG[,CX,CY]", "--scale SX[,SY[,CX,CY]]", "--mirror X1,Y1,X2,Y2",
        "--matrix A,B,C,D,E,F", "--drop-blocks", "-o OUT"}) {
    EXPECT_NE(transformHelp.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace vorn::cli
