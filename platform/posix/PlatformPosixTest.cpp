#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
  EXPECT_EQ(KindOf(lone), PathKind::BadName);
  EXPECT_EQ(WriteFileAtomic(lone, "y").failure, TSaveFailure::BadName);
  EXPECT_EQ(ReadFileBytes((dir_ / "\xEF\xBF\xBD").u16string()), "x");
}

// A save replaces only a regular file: a pipe, a device (reached through a link, which is
// followed) or a socket is refused as NotAFile, a folder as FolderInPlace, and each is left as
// it was with nothing written beside it. A read of them does not wait for a writer.
TEST_F(PlatformPosixTest, TargetsThatAreNoRegularFileAreRefused) {
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", dir_ / "device");
  fs::create_directory(dir_ / "folder");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir_ / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::vector<std::string> entries = dir_.Entries();

  const std::pair<const char*, TSaveFailure> cases[] = {
      {"pipe", TSaveFailure::NotAFile},
      {"device", TSaveFailure::NotAFile},
      {"socket", TSaveFailure::NotAFile},
      {"folder", TSaveFailure::FolderInPlace},
  };
  for (const auto& [name, failure] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteFileAtomic(Text(name), "new").failure, failure);
    EXPECT_EQ(KindOf(Text(name)),
              failure == TSaveFailure::NotAFile ? PathKind::Special : PathKind::Folder);
    EXPECT_EQ(ReadWholeFile(Text(name)).status,
              failure == TSaveFailure::NotAFile ? TReadStatus::NotAFile : TReadStatus::Folder);
    EXPECT_FALSE(ReadFileBytes(Text(name)).has_value());
    EXPECT_EQ(dir_.Entries(), entries);
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_socket(dir_ / "socket"));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
  close(sock);
}

// The new file takes the replaced one's owner, group and mode (set-group-ID included, which a
// change of owner clears). Only root may give a file to another user.
TEST_F(PlatformPosixTest, ReplacedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  dir_.Write("file", "old");
  ASSERT_EQ(chown((dir_ / "file").c_str(), 4321, 8765), 0);
  ASSERT_EQ(chmod((dir_ / "file").c_str(), 02640), 0);
  ASSERT_EQ(WriteFileAtomic(Text("file"), "new").failure, TSaveFailure::None);
  struct stat info {};
  ASSERT_EQ(stat((dir_ / "file").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
  EXPECT_EQ(info.st_mode & 07777, 02640u);
  EXPECT_EQ(ReadFileBytes(Text("file")), "new");
}

// A save puts a new file under the name: another hard link of the old file keeps the old bytes
// (what the documentation of saves says).
TEST_F(PlatformPosixTest, OtherHardLinksKeepTheOldFile) {
  dir_.Write("file", "old");
  fs::create_hard_link(dir_ / "file", dir_ / "other");
  ASSERT_EQ(WriteFileAtomic(Text("file"), "new").failure, TSaveFailure::None);
  EXPECT_EQ(ReadFileBytes(Text("file")), "new");
  EXPECT_EQ(ReadFileBytes(Text("other")), "old");
  EXPECT_EQ(fs::hard_link_count(dir_ / "other"), 1u);
}

// Every name the folder can hold is written back, up to the longest: the temporary name is
// shortened, never the target's. The last names are of three-byte characters (変).
TEST_F(PlatformPosixTest, NamesUpToTheLongestAreWrittenBack) {
  const long longest = pathconf(dir_.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 20);
  const auto limit = static_cast<std::size_t>(longest);
  std::vector<std::string> names;
  for (const std::size_t size : {limit - 12, limit - 11, limit - 1, limit})
    names.push_back(std::string(size, 'n'));
  for (const std::size_t ascii : {limit % 3, limit % 3 + 1, limit % 3 + 2}) {
    std::string name(ascii, 'n');
    while (name.size() + 3 <= limit) name += "\xE5\xA4\x89";
    names.push_back(name);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    dir_.Write(name, "old");
    const std::u16string path = (dir_ / name).u16string();
    EXPECT_EQ(WriteFileAtomic(path, "new").failure, TSaveFailure::None);
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{name});
    fs::remove(dir_ / name);
  }
}

}  // namespace
}  // namespace vorn::platform
