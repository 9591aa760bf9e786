// Every command of the input form, read and written back. The reader and the writer take their
// words and flag bits from one table: a word or a bit that one side reads otherwise than the
// other writes it changes these bytes.
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <string>

#include "TestSupport.h"

namespace vorn {
namespace {

constexpr const char* kInput = "every-input-command.txt";
constexpr const char* kWrittenBack = "every-input-command-written-back.txt";

// The write-back of the file's bytes, with no keyboard to ask.
std::string WrittenBack(const std::string& input, TReadReport& read, WriteBackReport& written) {
  TJGdata jg;
  EXPECT_TRUE(jg.ReadBytes(input, read));
  WriteBackOptions options;
  options.pollEscape = false;
  std::string bytes;
  written = WriteBackBytes(jg, bytes, options);
  return bytes;
}

TEST(EveryCommand, WritesBackTheExpectedBytes) {
  TReadReport read;
  WriteBackReport written;
  const std::string bytes = WrittenBack(test::FixtureBytes(kInput), read, written);
  // Every line is a command the reader takes, with numbers it reads.
  EXPECT_EQ(read.ignored, 0);
  EXPECT_EQ(read.badNumbers, 0);
  EXPECT_EQ(written.blocksLeftOut, 1);
  EXPECT_EQ(bytes, test::FixtureBytes(kWrittenBack));
}

// The expected file reads back as what it holds: written back, it gives itself.
TEST(EveryCommand, ExpectedBytesWriteBackAsThemselves) {
  const std::string expected = test::FixtureBytes(kWrittenBack);
  ASSERT_FALSE(expected.empty());
  TReadReport read;
  WriteBackReport written;
  EXPECT_EQ(WrittenBack(expected, read, written), expected);
  EXPECT_EQ(read.ignored, 0);
}

}  // namespace
}  // namespace vorn
