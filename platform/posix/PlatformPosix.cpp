// Operating-system services on POSIX systems. Paths are UTF-8; the ANSI code page is 932,
// the code page the host writes on a Japanese system, converted by Windows' own table.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorn/TempFiles.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "Cp932.h"
#include "Platform.h"
#include "SaveError.h"
#include "TempRegistry.h"

namespace vorn::platform {
namespace {

constexpr mode_t kFallbackUmask = 022;

// The path as the file system takes it. nullopt for an empty path, an embedded NUL (the
// system would see a shorter path) or a lone surrogate (UTF-8 would name another file).
std::optional<std::string> NativePath(const std::u16string& path) {
  if (path.empty() || path.find(u'\0') != std::u16string::npos) return std::nullopt;
  std::string native = codec::ToUtf8(path);
  if (codec::FromUtf8(native) != path) return std::nullopt;
  return native;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The process's file creation mask, read without changing it (umask() can only read it by
// setting it, which would race with other threads creating files).
mode_t CurrentUmask() {
  const auto status = ReadFileBytes(u"/proc/self/status");
  if (!status) return kFallbackUmask;
  constexpr std::string_view kKey = "\nUmask:";
  std::size_t at = status->find(kKey);
  if (at == std::string::npos) return kFallbackUmask;
  at = status->find_first_not_of(" \t", at + kKey.size());
  if (at == std::string::npos) return kFallbackUmask;
  unsigned mask = 0;
  const char* end = status->data() + status->size();
  if (std::from_chars(status->data() + at, end, mask, 8).ec != std::errc{}) return kFallbackUmask;
  return static_cast<mode_t>(mask & 0777);
}

// What a save finds at its target once links are followed.
struct Target {
  PathKind kind = PathKind::Missing;  // Missing also when the system would not say
  mode_t mode = 0;                    // a file's permission bits
  uid_t owner = 0;
  gid_t group = 0;
};

PathKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return PathKind::File;
  if (S_ISDIR(mode)) return PathKind::Folder;
  return PathKind::Special;
}

Target TargetAt(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return {KindOfMode(info.st_mode), info.st_mode & 07777, info.st_uid, info.st_gid};
}

// A file with no write permission bit may not be written, whoever asks: rename() needs only
// the folder's rights, and root may write anything.
bool AllowsNoWriting(const Target& target) {
  return target.kind == PathKind::File && (target.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The new file takes the replaced one's owner and group where the process may give them (root
// may; an owner may give a group it belongs to), then its permission bits, which a change of
// owner can clear. A new file gets what creating it would give.
bool TakeOver(int fd, const Target& target) {
  if (target.kind != PathKind::File) return fchmod(fd, 0666 & ~CurrentUmask()) == 0;
  // Where neither may be given, the process's own stay: that is no failure of the save.
  [[maybe_unused]] const bool owned = fchown(fd, target.owner, target.group) == 0 ||
                                      fchown(fd, static_cast<uid_t>(-1), target.group) == 0;
  return fchmod(fd, target.mode) == 0;
}

// The temporary file beside the target: its folder, its name shortened to leave room for
// ".vorn-XXXXXX" within the longest name the folder takes.
std::string TempTemplate(const std::string& target) {
  constexpr std::string_view kSuffix = ".vorn-XXXXXX";
  const std::size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const long limit = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const std::string_view name = std::string_view(target).substr(folder.size());
  return folder +
         TempStem(name, kSuffix.size(), limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX) +
         std::string(kSuffix);
}

TempRegistry<char>& TempFiles() {
  static TempRegistry<char> registry;
  return registry;
}

// The file a path names once symbolic links are followed, so that replacing it keeps the
// links: a link's target counts from the link's folder. The path itself when it is no link;
// nullopt for a loop of links.
std::optional<std::string> FollowLinks(std::string path) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    if (target.empty()) return std::nullopt;
    if (target.front() != '/') {
      const std::size_t slash = path.rfind('/');
      target.insert(0, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    }
    path = std::move(target);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::u16string& path) {
  const auto native = NativePath(path);
  if (!native) return std::nullopt;
  // Opening a pipe would wait for a writer; O_NONBLOCK changes nothing for a regular file.
  const int fd = open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  PreferLargePages(bytes.data(), bytes.capacity());
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      close(fd);
      return std::nullopt;
    }
  }
  close(fd);
  return bytes;
}

TSaveResult WriteFileAtomic(const std::u16string& path,
                            const std::function<bool(const ByteSink&)>& fill) {
  const auto named = NativePath(path);
  if (!named) return {TSaveFailure::BadName, SaveErrorOf(EINVAL).systemText};
  const auto native = FollowLinks(*named);
  if (!native) return SaveErrorOf(ELOOP);
  const Target target = TargetAt(*native);
  if (target.kind == PathKind::Folder) return SaveErrorOf(EISDIR);
  if (target.kind == PathKind::Special) return {TSaveFailure::NotAFile, {}};
  if (AllowsNoWriting(target)) return SaveErrorOf(EACCES);
  std::string temp = TempTemplate(*native);
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return SaveErrorOf(errno);
  const int slot = TempFiles().Claim(temp);
  // The first error number of the steps below; 0 while they succeed, and also when fill
  // gives up without a failed write.
  int error = 0;
  const auto step = [&error](bool done) {
    if (!done && error == 0) error = errno;
    return done;
  };
  bool ok = step(TakeOver(fd, target)) &&
            fill([fd, &step](std::string_view bytes) { return step(WriteAll(fd, bytes)); }) &&
            step(fsync(fd) == 0);
  ok = step(close(fd) == 0) && ok;
  ok = ok && step(std::rename(temp.c_str(), native->c_str()) == 0);
  if (!ok) unlink(temp.c_str());
  TempFiles().Release(slot);
  if (ok) return {};
  if (error == 0) return {TSaveFailure::Other, {}};
  return SaveErrorOf(error);
}

std::string ToAnsi(std::u16string_view text) {
  return cp932::Encode(text);
}

void FromAnsi(std::string_view bytes, std::u16string& text) {
  cp932::Decode(bytes, text);
}

bool AnsiHolds(std::u16string_view text) {
  return cp932::Holds(text);
}

bool AnsiIsUtf8() {
  return false;
}

std::u16string ProgramPath() {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", target.data(), target.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      break;
    }
    target.resize(target.size() * 2);
  }
  return codec::FromUtf8(target).value_or(std::u16string());
}

bool FileExists(const std::u16string& path) {
  return KindOf(path) == PathKind::File;
}

PathKind KindOf(const std::u16string& path) {
  const auto native = NativePath(path);
  if (!native) return PathKind::BadName;
  struct stat info {};
  if (stat(native->c_str(), &info) != 0) return PathKind::Missing;
  return KindOfMode(info.st_mode);
}

bool RemoveFile(const std::u16string& path) {
  const auto native = NativePath(path);
  return native && unlink(native->c_str()) == 0;
}

void PreferLargePages(void* p, std::size_t size) {
  // Only the whole 2 MB pages inside the range can be large ones.
  constexpr std::uintptr_t kLarge = std::uintptr_t{1} << 21;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t first = (start + kLarge - 1) & ~(kLarge - 1);
  const std::uintptr_t last = (start + size) & ~(kLarge - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void ReleaseFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

bool EscapeHeld() {
  return false;
}

}  // namespace vorn::platform

void vorn::RemoveTempFiles() noexcept {
  platform::TempFiles().Remove([](const char* name) { unlink(name); });
}
