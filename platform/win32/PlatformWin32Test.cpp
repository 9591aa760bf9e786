#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "Platform.h"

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
  void SetUp() override {
    std::random_device random;
    do {
      dir_ = fs::temp_directory_path() / ("vorn-win32-" + std::to_string(random()));
    } while (!fs::create_directory(dir_));
    target_ = dir_ / "JWC_TEMP.TXT";
    std::ofstream(target_, std::ios::binary) << "old";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  HANDLE Open(DWORD access, DWORD share) const {
    return CreateFileW(target_.c_str(), access, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
  fs::path target_;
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
  EXPECT_FALSE(WriteFileAtomic(target_.u16string(), "new"));
  CloseHandle(holder);
  EXPECT_EQ(ReadFileBytes(target_.u16string()), "old");
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace vorn::platform
