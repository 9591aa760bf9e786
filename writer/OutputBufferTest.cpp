#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LineBlocks.h"
#include "Platform.h"
#include "TestSupport.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

struct FileCase {
  const char* name;
  std::vector<std::u16string> lines;
  bool mojiCode;
  std::string bytes;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class OutputFileBytes : public testing::TestWithParam<FileCase> {};

TEST_P(OutputFileBytes, AreExact) {
  const FileCase& c = GetParam();
  TJGdata jg;
  jg.MojiCode = c.mojiCode;
  for (const auto& line : c.lines) jg.SendMem(line);
  EXPECT_EQ(jg.OutputBytes(), c.bytes);
}

// UTF-8 files carry the mark whatever the system's code page; their bytes do not depend on it.
INSTANTIATE_TEST_SUITE_P(
    Utf8AndAscii, OutputFileBytes,
    testing::Values(FileCase{"EmptyBufferWritesHq", {}, false, "hq\r\n"},
                    FileCase{"EmptyBufferWritesHqBehindTheMark", {}, true, "\xEF\xBB\xBFhq\r\n"},
                    FileCase{"EveryLineEndsInCrLf", {u"hd", u"lg0"}, false, "hd\r\nlg0\r\n"},
                    FileCase{"EmptyLineIsABareCrLf", {u"hd", u"", u"#"}, false, "hd\r\n\r\n#\r\n"},
                    FileCase{"LineEndingInAQuoteStaysOnItsOwn",
                             {u"c2 0 0 1 0 \"say \"hi\"", u"lg0"},
                             false,
                             "c2 0 0 1 0 \"say \"hi\"\r\nlg0\r\n"},
                    FileCase{"Utf8",
                             {u"cn\"$<ＭＳ ゴシック>", u"ch 0 0 1 0 \"\u0E01\U0001F600"},
                             true,
                             "\xEF\xBB\xBF"
                             "cn\"$<"
                             "\xEF\xBC\xAD\xEF\xBC\xB3"  // ＭＳ (U+FF2D U+FF33)
                             " "
                             "\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF"  // ゴシック
                             ">\r\n"
                             "ch 0 0 1 0 \""
                             "\xE0\xB8\x81"            // U+0E01 THAI CHARACTER KO KAI
                             "\xF0\x9F\x98\x80\r\n"},  // U+1F600 from its surrogate pair
                    FileCase{"Utf8LoneSurrogateBecomesReplacementCharacter",
                             {std::u16string(u"a") + char16_t{0xD800} + u"b"},
                             true,
                             "\xEF\xBB\xBF"
                             "a\xEF\xBF\xBD"
                             "b\r\n"},
                    // A line break handed in through the interface must not start a command line of
                    // its own in the host's file; every code unit below U+0020 goes.
                    FileCase{
                        "ControlCodeUnitsAreDropped",
                        {u"ch 0 0 1 0 \"a\r\nhq\tb" + std::u16string(1, u'\0') + u"c\x1F", u"\n"},
                        true,
                        "\xEF\xBB\xBF"
                        "ch 0 0 1 0 \"ahqbc\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFile, AnsiBytesUseTheSystemCodePage) {
  TJGdata jg;
  // Code page 932 holds the Japanese characters but not Thai; a surrogate pair and a lone
  // surrogate each become one default character.
  const std::u16string line = u"cn\"$<ＭＳ ゴシック>\u0E01\U0001F600" + std::u16string(1, 0xDC00);
  jg.SendMem(line);
  if (platform::AnsiIsUtf8()) {
    EXPECT_EQ(jg.OutputBytes(), "\xEF\xBB\xBF" + codec::ToUtf8(line) + "\r\n");
  } else {
    EXPECT_EQ(jg.OutputBytes(),
              "cn\"$<"
              "\x82\x6C\x82\x72"  // ＭＳ in code page 932
              " "
              "\x83\x53\x83\x56\x83\x62\x83\x4E"  // ゴシック
              ">???\r\n");
  }
}

// A large buffer is converted in pieces; wherever they are cut, the bytes are those of the
// whole text converted at once, control characters dropped from the lines.
TEST(OutputFile, LargeBufferGivesTheBytesOfTheWholeText) {
  for (const bool utf8 : {false, true}) {
    TJGdata jg;
    jg.MojiCode = utf8;
    std::u16string whole;
    for (int k = 0; k < 40001; ++k) {
      // Lines of varying length, so that pieces end at every kind of place.
      std::u16string line = u"c2 " + std::u16string(static_cast<std::size_t>(k % 37), u'7') +
                            u" \"\u6F22\u5B57\U0001F600\t\uFF71" + std::u16string(1, 0xD800);
      jg.SendMem(line);
      for (const char16_t c : line) {
        if (c >= u' ') whole += c;
      }
      whole += u"\r\n";
    }
    const std::string want = utf8 || platform::AnsiIsUtf8() ? "\xEF\xBB\xBF" + codec::ToUtf8(whole)
                                                            : platform::ToAnsi(whole);
    EXPECT_TRUE(jg.OutputBytes() == want) << (utf8 ? "UTF-8" : "code page");
  }
}

TEST(OutputBuffer, LinesAreKeptInOrder) {
  TJGdata jg;
  jg.S_Comment(u"abc");
  ASSERT_EQ(jg.t_Mem.size(), 1u);
  EXPECT_EQ(jg.t_Mem[0], u"h#abc");
  for (int k = 2; k <= 100000; ++k) jg.SendMem(u"#" + std::u16string(1, char16_t(u'0' + k % 10)));
  jg.SendMem(u"last");
  ASSERT_EQ(jg.t_Mem.size(), 100001u);
  EXPECT_EQ(jg.t_Mem[0], u"h#abc");
  EXPECT_EQ(jg.t_Mem[99999], u"#0");
  EXPECT_EQ(jg.t_Mem[100000], u"last");
  const std::string bytes = jg.OutputBytes();
  EXPECT_EQ(bytes.substr(0, 7), "h#abc\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "#0\r\nlast\r\n");
  EXPECT_EQ(bytes.size(), 7u + 99999u * 4u + 6u);
}

// The line appended may be one of the buffer's own, also when it opens a new block.
TEST(OutputBuffer, LineOfTheBufferItselfCanBeAppended) {
  TJGdata jg;
  const std::u16string first(100, u'x');
  jg.SendMem(first);
  for (int k = 1; k < 2000; ++k) jg.SendMem(jg.t_Mem[jg.t_Mem.size() - 1]);
  ASSERT_GT(TLineBlocks::Of(jg.t_Mem).size(), 1u);
  ASSERT_EQ(jg.t_Mem.size(), 2000u);
  for (const std::u16string& line : jg.t_Mem) EXPECT_EQ(line, first);
}

TEST(OutputBuffer, StopGaibuReleasesTheBufferAndItRefillsFromTheStart) {
  TJGdata jg;
  jg.SendMem(u"hd");
  jg.SendMem(u"lg0");
  jg.StopGaibu();
  EXPECT_TRUE(jg.t_Mem.empty());
  EXPECT_EQ(jg.t_Mem.capacity(), 0u);
  EXPECT_EQ(jg.OutputBytes(), "hq\r\n");
  jg.SendMem(u"hd");
  EXPECT_EQ(jg.t_Mem.size(), 1u);
  EXPECT_EQ(jg.OutputBytes(), "hd\r\n");
}

// The pieces WriteOutput hands over make up OutputBytes; a sink that fails stops it.
TEST(OutputBuffer, WriteOutputHandsOverTheBytesInPieces) {
  TJGdata jg;
  jg.MojiCode = true;
  for (int k = 0; k < 50000; ++k) jg.SendMem(u"ch 1 2 3 4 \"\u65E5\u672C");
  std::vector<std::string> pieces;
  EXPECT_TRUE(jg.WriteOutput([&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  }));
  EXPECT_GT(pieces.size(), 2u);
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_TRUE(joined == jg.OutputBytes());

  int calls = 0;
  EXPECT_FALSE(jg.WriteOutput([&calls](std::string_view) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}

TEST(SaveTempFile, ReplacesTheWholeFileAndKeepsTheBuffer) {
  const test::TempFolder dir;
  const fs::path target = dir / "JWC_TEMP.TXT";
  dir.Write("JWC_TEMP.TXT", "hd\r\nlg0\r\nly3\r\n0 0 100 50\r\n0 0 100 60\r\n");
  TJGdata jg;
  jg.MojiCode = true;
  jg.SendMem(u"hd");
  jg.SendMem(u"lg0");
  EXPECT_TRUE(jg.SaveTempFile(target.u16string()));
  EXPECT_EQ(dir.Read("JWC_TEMP.TXT"), "\xEF\xBB\xBFhd\r\nlg0\r\n");
  EXPECT_EQ(jg.t_Mem.size(), 2u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"JWC_TEMP.TXT"});  // no temporary file left

  jg.StopGaibu();
  jg.MojiCode = false;
  EXPECT_TRUE(jg.SaveTempFile(target.u16string()));
  EXPECT_EQ(dir.Read("JWC_TEMP.TXT"), "hq\r\n");
}

TEST(SaveTempFile, MissingFolderFailsWithoutAFile) {
  const test::TempFolder dir;
  TJGdata jg;
  jg.SendMem(u"hd");
  EXPECT_FALSE(jg.SaveTempFile((dir / "missing" / "JWC_TEMP.TXT").u16string()));
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(SaveTempFile, FailureLeavesTheTargetAsItWas) {
  // A folder in the target's place cannot be replaced by a file.
  const test::TempFolder dir;
  fs::create_directory(dir / "JWC_TEMP.TXT");
  dir.Write("JWC_TEMP.TXT/inside", "kept");
  TJGdata jg;
  jg.SendMem(u"hd");
  EXPECT_FALSE(jg.SaveTempFile((dir / "JWC_TEMP.TXT").u16string()));
  EXPECT_EQ(dir.Read("JWC_TEMP.TXT/inside"), "kept");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"JWC_TEMP.TXT"});
}

}  // namespace
}  // namespace vorn
