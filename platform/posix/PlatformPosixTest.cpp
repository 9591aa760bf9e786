#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Platform.h"
#include "SaveError.h"
#include "TestSupport.h"

namespace vorn::platform {
namespace {

namespace fs = std::filesystem;

class PlatformPosixTest : public testing::Test {
 protected:
  std::u16string Text(const char* name) const { return (dir_ / name).u16string(); }
  mode_t Mode(const char* name) const {
    struct stat info {};
    EXPECT_EQ(stat((dir_ / name).c_str(), &info), 0);
    return info.st_mode & 07777;
  }

  test::TempFolder dir_;
};

// Sets the process's file creation mask for one scope.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : saved_(umask(mask)) {}
  ~ScopedUmask() { umask(saved_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t saved_;
};

TEST_F(PlatformPosixTest, NewFileFollowsTheMask) {
  const ScopedUmask mask(027);
  ASSERT_EQ(WriteFileAtomic(Text("new"), "x").failure, TSaveFailure::None);
  EXPECT_EQ(Mode("new"), 0640u);
}

TEST_F(PlatformPosixTest, ReplacedFileKeepsItsPermissions) {
  const ScopedUmask mask(0);
  ASSERT_EQ(WriteFileAtomic(Text("kept"), "x").failure, TSaveFailure::None);
  ASSERT_EQ(chmod((dir_ / "kept").c_str(), 0604), 0);
  ASSERT_EQ(WriteFileAtomic(Text("kept"), "y").failure, TSaveFailure::None);
  EXPECT_EQ(Mode("kept"), 0604u);
  EXPECT_EQ(ReadFileBytes(Text("kept")), "y");
}

// A file without any write permission bit is refused, for root too (which the system would let
// replace it), and keeps its bytes and its mode; one write bit of anyone's allows the save.
TEST_F(PlatformPosixTest, FileWithoutWriteBitsIsRefusedAsReadOnly) {
  const std::pair<mode_t, bool> cases[] = {
      {0444, false}, {0400, false}, {0555, false}, {0000, false},
      {0644, true},  {0200, true},  {0020, true},  {0002, true},
  };
  for (const auto& [mode, saved] : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    dir_.Write("file", "old");
    ASSERT_EQ(chmod((dir_ / "file").c_str(), mode), 0);
    const TSaveResult result = WriteFileAtomic(Text("file"), "new");
    EXPECT_EQ(result.failure, saved ? TSaveFailure::None : TSaveFailure::ReadOnly);
    EXPECT_EQ(result.systemText.empty(), saved);
    EXPECT_EQ(Mode("file"), mode);
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"file"});
    ASSERT_EQ(chmod((dir_ / "file").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes(Text("file")), saved ? "new" : "old");
  }
}

// The file a link leads to is what is checked, and it stays as it was with the link.
TEST_F(PlatformPosixTest, LinkToAFileWithoutWriteBitsIsRefused) {
  dir_.Write("file", "old");
  ASSERT_EQ(chmod((dir_ / "file").c_str(), 0444), 0);
  fs::create_symlink("file", dir_ / "link");
  EXPECT_EQ(WriteFileAtomic(Text("link"), "new").failure, TSaveFailure::ReadOnly);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
  EXPECT_EQ(Mode("file"), 0444u);
  EXPECT_EQ(ReadFileBytes(Text("file")), "old");
}

// The error numbers no test here can bring about; the others come from real cases.
TEST(SaveErrorTest, ErrorNumbersWithoutARealCase) {
  const std::pair<int, TSaveFailure> cases[] = {
      {EPERM, TSaveFailure::ReadOnly}, {ETXTBSY, TSaveFailure::InUse}, {EBUSY, TSaveFailure::InUse},
      {EDQUOT, TSaveFailure::NoSpace}, {EIO, TSaveFailure::Other},
  };
  for (const auto& [error, failure] : cases) {
    SCOPED_TRACE(error);
    EXPECT_EQ(SaveErrorOf(error).failure, failure);
  }
  EXPECT_EQ(SaveErrorOf(ENOSPC).systemText, u"No space left on device");
}

TEST_F(PlatformPosixTest, FileExistsFollowsLinks) {
  std::ofstream(dir_ / "file") << "x";
  fs::create_directory(dir_ / "folder");
  fs::create_symlink(dir_ / "file", dir_ / "to-file");
  fs::create_symlink(dir_ / "folder", dir_ / "to-folder");
  fs::create_symlink(dir_ / "gone", dir_ / "dangling");
  EXPECT_TRUE(FileExists(Text("to-file")));
  EXPECT_FALSE(FileExists(Text("to-folder")));
  EXPECT_FALSE(FileExists(Text("dangling")));
}

// Saving through a link replaces the file it leads to, in one step, and keeps the link:
// absolute and relative targets, a chain of links, and a target not yet there.
TEST_F(PlatformPosixTest, SavingThroughALinkReplacesTheLinkedFile) {
  fs::create_directory(dir_ / "real");
  std::ofstream(dir_ / "real" / "file") << "old";
  fs::create_symlink(dir_ / "real" / "file", dir_ / "absolute");
  fs::create_symlink("real/file", dir_ / "relative");
  fs::create_symlink("relative", dir_ / "chain");
  fs::create_symlink("real/new", dir_ / "ahead");
  for (const char* link : {"absolute", "relative", "chain"}) {
    SCOPED_TRACE(link);
    ASSERT_EQ(WriteFileAtomic(Text(link), link).failure, TSaveFailure::None);
    EXPECT_TRUE(fs::is_symlink(dir_ / link));
    EXPECT_EQ(ReadFileBytes(Text("real/file")), link);
  }
  ASSERT_EQ(WriteFileAtomic(Text("ahead"), "new").failure, TSaveFailure::None);
  EXPECT_TRUE(fs::is_symlink(dir_ / "ahead"));
  EXPECT_EQ(ReadFileBytes(Text("real/new")), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 2);

  fs::create_symlink("loop", dir_ / "loop");
  EXPECT_EQ(WriteFileAtomic(Text("loop"), "x").failure, TSaveFailure::Other);
  EXPECT_TRUE(fs::is_symlink(dir_ / "loop"));
}

TEST_F(PlatformPosixTest, PathsThatUtf8CannotNameExactlyAreRefused) {
  // A lone surrogate would reach the file system as U+FFFD and name another file.
  std::ofstream(dir_ / "\xEF\xBF\xBD") << "x";
  const std::u16string lone = (dir_ / "").u16string() + u'\xD800';
  EXPECT_FALSE(FileExists(lone));
  EXPECT_FALSE(ReadFileBytes(lone).has_value());
  EXPECT_FALSE(RemoveFile(lone));
  EXPECT_EQ(WriteFileAtomic(lone, "y").failure, TSaveFailure::Other);
  EXPECT_EQ(ReadFileBytes((dir_ / "\xEF\xBF\xBD").u16string()), "x");
}

}  // namespace
}  // namespace vorn::platform
