#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Platform.h"
#include "SaveError.h"
#include "TestSupport.h"

namespace vorn::platform {
namespace {

namespace fs = std::filesystem;

// The tests of the ANSI code page expect code page 932, as on a Japanese system. Under Wine
// that takes the Japanese locale; with any other locale this fails first and says why.
TEST(Win32Test, AnsiCodePageIs932) {
  EXPECT_EQ(GetACP(), 932u) << "run under the ja_JP.UTF-8 locale";
}

class Win32FilesTest : public testing::Test {
 protected:
  void SetUp() override { dir_.Write("JWC_TEMP.TXT", "old"); }

  HANDLE Open(DWORD access, DWORD share) const {
    return CreateFileW(target_.c_str(), access, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  test::TempFolder dir_;
  const fs::path target_ = dir_ / "JWC_TEMP.TXT";
};

TEST_F(Win32FilesTest, ReadingSharesWithReadersButNotWriters) {
  const HANDLE reader = Open(GENERIC_READ, FILE_SHARE_READ);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadFileBytes(target_.u16string()), "old");
  CloseHandle(reader);

  const HANDLE writer = Open(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ReadFileBytes(target_.u16string()).has_value());
  CloseHandle(writer);
}

TEST_F(Win32FilesTest, TargetHeldOpenKeepsItsContentAndNoTemporaryFileRemains) {
  const HANDLE holder = Open(GENERIC_READ, FILE_SHARE_READ);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const TSaveResult result = WriteFileAtomic(target_.u16string(), "new");
  EXPECT_EQ(result.failure, TSaveFailure::InUse);
  EXPECT_FALSE(result.systemText.empty());
  CloseHandle(holder);
  EXPECT_EQ(ReadFileBytes(target_.u16string()), "old");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// A file with the read-only attribute is refused and keeps its bytes and its attribute.
TEST_F(Win32FilesTest, ReadOnlyTargetIsRefusedAndKeepsItsAttribute) {
  ASSERT_TRUE(SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_READONLY));
  const TSaveResult result = WriteFileAtomic(target_.u16string(), "new");
  EXPECT_EQ(result.failure, TSaveFailure::ReadOnly);
  EXPECT_FALSE(result.systemText.empty());
  EXPECT_NE(GetFileAttributesW(target_.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"JWC_TEMP.TXT"});
  ASSERT_TRUE(SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(ReadFileBytes(target_.u16string()), "old");
}

// The error codes no test here can bring about; the others come from real cases.
TEST(SaveErrorTest, ErrorCodesWithoutARealCase) {
  const std::pair<DWORD, TSaveFailure> cases[] = {
      {ERROR_WRITE_PROTECT, TSaveFailure::ReadOnly},
      {ERROR_LOCK_VIOLATION, TSaveFailure::InUse},
      {ERROR_DISK_FULL, TSaveFailure::NoSpace},
      {ERROR_HANDLE_DISK_FULL, TSaveFailure::NoSpace},
      {ERROR_GEN_FAILURE, TSaveFailure::Other},
  };
  for (const auto& [error, failure] : cases) {
    SCOPED_TRACE(error);
    const TSaveResult result = SaveErrorOf(error);
    EXPECT_EQ(result.failure, failure);
    EXPECT_FALSE(result.systemText.empty());
    EXPECT_NE(result.systemText.back(), u'\n');
  }
}

}  // namespace
}  // namespace vorn::platform
