#include <gtest/gtest.h>
#include <vorn/TempFiles.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Platform.h"
#include "TestSupport.h"

namespace vorn::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace std::string_view_literals;

// A fresh folder of its own for every test, removed afterwards.
class PlatformFilesTest : public testing::Test {
 protected:
  fs::path Path(const char* name) const { return dir_ / name; }
  static std::u16string Text(const fs::path& p) { return p.u16string(); }

  void Put(const fs::path& p, std::string_view bytes) const { dir_.Write(p, bytes); }
  std::vector<std::string> Entries() const { return dir_.Entries(); }

  test::TempFolder dir_;
};

using Names = std::vector<std::string>;

// CR LF, a NUL and Ctrl-Z must pass both ways unchanged: no text-mode translation.
constexpr std::string_view kBinary = "hd\r\nlg0\r\n\0\x1A\n\r"sv;

TEST_F(PlatformFilesTest, WriteFileAtomicCreatesThenReplacesLeavingNoTemporaryFile) {
  const fs::path target = Path("JWC_TEMP.TXT");
  ASSERT_EQ(WriteFileAtomic(Text(target), kBinary).failure, TSaveFailure::None);
  EXPECT_EQ(ReadFileBytes(Text(target)), std::string(kBinary));

  ASSERT_EQ(WriteFileAtomic(Text(target), "hq\r\n").failure, TSaveFailure::None);
  EXPECT_EQ(ReadFileBytes(Text(target)), "hq\r\n");

  ASSERT_EQ(WriteFileAtomic(Text(target), "").failure, TSaveFailure::None);
  EXPECT_EQ(ReadFileBytes(Text(target)), "");
  EXPECT_EQ(Entries(), (Names{"JWC_TEMP.TXT"}));
}

// Each failure says why, in the system's words where the system gave the reason, and leaves
// every name in the folder as it was.
TEST_F(PlatformFilesTest, WriteFileAtomicFailureSaysWhyAndLeavesEverythingAsItWas) {
  Put(Path("file"), "old");
  // A folder in the target's place cannot be replaced by a file.
  const fs::path folder = Path("JWC_TEMP.TXT");
  fs::create_directory(folder);
  Put(folder / "inside", "old");
  struct Case {
    const char* name;
    std::u16string path;
    TSaveFailure failure;
  };
  const Case cases[] = {
      {"missing folder", Text(Path("missing") / "JWC_TEMP.TXT"), TSaveFailure::NoFolder},
      {"a file as the folder", Text(Path("file") / "JWC_TEMP.TXT"), TSaveFailure::NoFolder},
      {"a folder in place", Text(folder), TSaveFailure::FolderInPlace},
      {"empty path", u"", TSaveFailure::BadName},
      // The system would see the name before the NUL, that of an existing file.
      {"embedded NUL", Text(Path("file")) + u'\0' + u".bak", TSaveFailure::BadName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TSaveResult result = WriteFileAtomic(c.path, "hq\r\n");
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_FALSE(result.systemText.empty());
    EXPECT_EQ(Entries(), (Names{"JWC_TEMP.TXT", "file"}));
  }
  EXPECT_EQ(ReadFileBytes(Text(Path("file"))), "old");
  EXPECT_EQ(ReadFileBytes(Text(folder / "inside")), "old");
}

// A writer that gives up without a failed write leaves the target as it was, with no system
// text to tell.
TEST_F(PlatformFilesTest, WriteFileAtomicGivenUpIsOtherWithoutSystemText) {
  Put(Path("JWC_TEMP.TXT"), "old");
  const TSaveResult result = WriteFileAtomic(Text(Path("JWC_TEMP.TXT")), [](const ByteSink& sink) {
    sink("part");
    return false;
  });
  EXPECT_EQ(result.failure, TSaveFailure::Other);
  EXPECT_EQ(result.systemText, u"");
  EXPECT_EQ(ReadFileBytes(Text(Path("JWC_TEMP.TXT"))), "old");
  EXPECT_EQ(Entries(), (Names{"JWC_TEMP.TXT"}));
}

// While a save writes, its temporary file stands beside the target as TARGET.vorn-XXXXXX, and
// RemoveTempFiles (what a program's signal handler calls) removes it: the save then fails and
// the target keeps its bytes. A save after it has its own file again.
TEST_F(PlatformFilesTest, RemoveTempFilesRemovesTheFileOfASaveUnderWay) {
  Put(Path("JWC_TEMP.TXT"), "old");
  Names during;
  const TSaveResult removed =
      WriteFileAtomic(Text(Path("JWC_TEMP.TXT")), [&](const ByteSink& sink) {
        during = Entries();
        RemoveTempFiles();
        return sink("new");
      });
  EXPECT_NE(removed.failure, TSaveFailure::None);
  ASSERT_EQ(during.size(), 2u);
  EXPECT_EQ(during[0], "JWC_TEMP.TXT");
  EXPECT_EQ(during[1].rfind("JWC_TEMP.TXT.vorn-", 0), 0u) << during[1];
  EXPECT_EQ(ReadFileBytes(Text(Path("JWC_TEMP.TXT"))), "old");
  EXPECT_EQ(Entries(), (Names{"JWC_TEMP.TXT"}));

  RemoveTempFiles();  // with no save under way it removes nothing
  EXPECT_EQ(WriteFileAtomic(Text(Path("JWC_TEMP.TXT")), "new").failure, TSaveFailure::None);
  EXPECT_EQ(ReadFileBytes(Text(Path("JWC_TEMP.TXT"))), "new");
  EXPECT_EQ(Entries(), (Names{"JWC_TEMP.TXT"}));
}

// The temporary name's stem is the target's name, shortened only where the suffix would not
// fit, and never cut inside a UTF-8 sequence or a surrogate pair.
TEST(TempStemTest, ShortensOnlyWhatWouldNotFitAndKeepsCharactersWhole) {
  const std::tuple<std::string_view, std::size_t, std::string_view> bytes[] = {
      {"JWC_TEMP.TXT", 255, "JWC_TEMP.TXT"},
      {"abcdef", 10, "abcdef"},  // 6 + 4 fit
      {"abcdef", 9, "abcde"},    // one byte too many
      {"ab\xE5\xA4\x89", 9, "ab\xE5\xA4\x89"},
      {"ab\xE5\xA4\x89", 8, "ab"},  // 変 does not fit whole
      {"ab\xE5\xA4\x89", 6, "ab"},
      {"ab\xE5\xA4\x89", 5, "a"},
      {"abc", 4, ""},  // no room at all
      {"abc", 2, ""},
  };
  for (const auto& [name, limit, stem] : bytes) {
    SCOPED_TRACE(testing::Message() << name << " " << limit);
    EXPECT_EQ(TempStem(name, 4, limit), stem);
  }
  const std::tuple<std::u16string_view, std::size_t, std::u16string_view> units[] = {
      {u"ab\U0002000B", 8, u"ab\U0002000B"},
      {u"ab\U0002000B", 7, u"ab"},  // the pair does not fit whole
      {u"abc", 6, u"ab"},
  };
  for (const auto& [name, limit, stem] : units) EXPECT_EQ(TempStem(name, 4, limit), stem);
}

TEST_F(PlatformFilesTest, ReadFileBytesReadsOnlyFiles) {
  Put(Path("empty"), "");
  EXPECT_EQ(ReadFileBytes(Text(Path("empty"))), "");
  std::string large(200000, 'x');
  large.back() = 'y';
  Put(Path("large"), large);
  EXPECT_EQ(ReadFileBytes(Text(Path("large"))), large);

  EXPECT_FALSE(ReadFileBytes(Text(Path("missing"))).has_value());
  EXPECT_FALSE(ReadFileBytes(Text(dir_.path())).has_value());
  EXPECT_FALSE(ReadFileBytes(u"").has_value());
}

TEST_F(PlatformFilesTest, FileExistsOnlyForFiles) {
  Put(Path("file"), "x");
  fs::create_directory(Path("folder"));
  EXPECT_TRUE(FileExists(Text(Path("file"))));
  EXPECT_FALSE(FileExists(Text(Path("folder"))));
  EXPECT_FALSE(FileExists(Text(Path("missing"))));
  EXPECT_FALSE(FileExists(u""));
  // The text before an embedded NUL names an existing file, the whole path does not.
  EXPECT_FALSE(FileExists(Text(Path("file")) + u'\0' + u"x"));
}

TEST_F(PlatformFilesTest, RemoveFileDeletesFilesOnly) {
  Put(Path("file"), "x");
  fs::create_directory(Path("folder"));
  EXPECT_TRUE(RemoveFile(Text(Path("file"))));
  EXPECT_FALSE(fs::exists(Path("file")));
  EXPECT_FALSE(RemoveFile(Text(Path("file"))));
  EXPECT_FALSE(RemoveFile(Text(Path("folder"))));
  EXPECT_TRUE(fs::is_directory(Path("folder")));
}

TEST_F(PlatformFilesTest, JapaneseFileNames) {
  const std::u16string name = Text(dir_.path()) + u"/\u5909\u63DB.txt";  // 変換.txt
  ASSERT_EQ(WriteFileAtomic(name, "x").failure, TSaveFailure::None);
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(ReadFileBytes(name), "x");
  EXPECT_TRUE(fs::exists(dir_ / fs::path(u"\u5909\u63DB.txt")));
  EXPECT_TRUE(RemoveFile(name));
}

TEST(ProgramPathTest, NamesThisTestProgram) {
  const fs::path program(ProgramPath());
  EXPECT_TRUE(FileExists(ProgramPath()));
  EXPECT_EQ(program.stem(), "vorn_tests");
}

TEST(AnsiTest, JapaneseTextRoundTrips) {
  const std::u16string text = u"A\uFF21\u3042\u6F22\u5B57\uFF71\u30BD\u8868\\~";
  const std::string bytes =
      "A"
      "\x82\x60"  // Ａ (U+FF21)
      "\x82\xA0"  // あ (U+3042)
      "\x8A\xBF"  // 漢 (U+6F22)
      "\x8E\x9A"  // 字 (U+5B57)
      "\xB1"      // ｱ (U+FF71), half-width katakana
      "\x83\x5C"  // ソ (U+30BD): trail byte 5C, a backslash on its own
      "\x95\x5C"  // 表 (U+8868): likewise
      "\\~";      // both stay ASCII, not yen sign and overline
  EXPECT_EQ(ToAnsi(text), bytes);
  EXPECT_EQ(FromAnsi(bytes), text);
  EXPECT_FALSE(AnsiIsUtf8());
}

TEST(AnsiTest, AsciiPassesUnchanged) {
  const std::string ascii = "hd\t\"$<x> \\~\x7F"s + '\0';
  EXPECT_EQ(ToAnsi(std::u16string(ascii.begin(), ascii.end())), ascii);
  EXPECT_EQ(FromAnsi(ascii), std::u16string(ascii.begin(), ascii.end()));
  EXPECT_EQ(ToAnsi(u""), "");
  EXPECT_EQ(FromAnsi(""), u"");
}

TEST(AnsiTest, WhatTheCodePageCannotHoldBecomesOneDefaultCharacter) {
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"a\uAC00"
       u"b",
       "a?b"},           // 가 (U+AC00), Hangul
      {u"\u00E9", "?"},  // é: no near letter in its place
      {u"\u00A5", "?"},  // ¥ (U+00A5): not the backslash byte
      {u"\u203E", "?"},  // ‾ (U+203E): not the tilde byte
      // Look-alikes of characters the code page holds: never written as them.
      {u"\u2014", "?"},          // — (U+2014), not ― (81 5C, U+2015)
      {u"\u00A2", "?"},          // ¢, not ￠ (81 91)
      {u"\u00A3", "?"},          // £, not ￡ (81 92)
      {u"\u00AC", "?"},          // ¬, not ￢ (81 CA)
      {u"\u2016", "?"},          // ‖, not ∥ (81 61)
      {u"\u2212", "?"},          // −, not － (81 7C)
      {u"\u301C", "?"},          // 〜, not ～ (81 60)
      {u"a\U0001F600b", "a?b"},  // 😀 beyond the BMP: one for the pair
      {u"a\xD800"
       u"b",
       "a?b"},                                       // lone high surrogate
      {u"\xDC00\xD800", "??"},                       // low before high: two lone surrogates
      {u"\xD83D\xDE00\xDE00", "??"},                 // a pair, then a lone low surrogate
      {u"\xDBFF", "?"},                              // high surrogate at the end
      {u"\u3042\xD800\u3042", "\x82\xA0?\x82\xA0"},  // あ around a lone surrogate
  };
  for (const auto& [text, bytes] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
    EXPECT_EQ(ToAnsi(text), bytes);
  }
}

}  // namespace
}  // namespace vorn::platform
