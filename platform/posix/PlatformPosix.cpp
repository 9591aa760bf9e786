// Operating-system services on POSIX systems. Paths are UTF-8; the ANSI code page is CP932,
// the code page the host writes on a Japanese system, converted through iconv.
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>

#include "Platform.h"

namespace vorn::platform {
namespace {

constexpr const char* kAnsiCodePage = "CP932";
constexpr char kDefaultChar = '?';
constexpr mode_t kFallbackUmask = 022;

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}
bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// The path as the file system takes it. nullopt for an empty path, an embedded NUL (the
// system would see a shorter path) or a lone surrogate (UTF-8 would name another file).
std::optional<std::string> NativePath(const std::u16string& path) {
  if (path.empty() || path.find(u'\0') != std::u16string::npos) return std::nullopt;
  std::string native = ToUtf8(path);
  if (FromUtf8(native) != path) return std::nullopt;
  return native;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the conversion of all of `in` to `out`; false when `in` holds a sequence that is
  // invalid, incomplete or has no counterpart in the target encoding.
  bool Convert(std::string_view in, std::string& out) {
    char* src = const_cast<char*>(in.data());  // iconv never writes through its input
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t result = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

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

// A replaced file keeps its permission bits; a new one gets what creating it would give.
mode_t ModeFor(const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::u16string& path) {
  const auto native = NativePath(path);
  if (!native) return std::nullopt;
  const int fd = open(native->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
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

bool WriteFileAtomic(const std::u16string& path, std::string_view bytes) {
  const auto native = NativePath(path);
  if (!native) return false;
  std::string temp = *native + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, ModeFor(*native)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), native->c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

std::string ToAnsi(std::u16string_view text) {
  if (IsAscii(text)) return std::string(text.begin(), text.end());
  Converter converter(kAnsiCodePage, "UTF-16LE");
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (IsSurrogate(c)) {
      // No character beyond the BMP exists in CP932: a pair is one unmappable character.
      if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
      out.push_back(kDefaultChar);
      continue;
    }
    // One character at a time, so that a substitute is recognisable: iconv maps a few
    // characters outside ASCII (U+00A5, U+203E) to ASCII bytes, which would change the text.
    const char unit[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    std::string mapped;
    const bool ok = converter.Ok() && converter.Convert({unit, 2}, mapped);
    if (!ok || mapped.empty() || (mapped.size() == 1 && IsAscii(mapped))) {
      out.push_back(kDefaultChar);
    } else {
      out += mapped;
    }
  }
  return out;
}

std::optional<std::u16string> FromAnsi(std::string_view bytes) {
  if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
  Converter converter("UTF-16LE", kAnsiCodePage);
  std::string units;
  if (!converter.Ok() || !converter.Convert(bytes, units)) return std::nullopt;
  std::u16string text;
  text.reserve(units.size() / 2);
  for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(units[i]) |
                                         (static_cast<unsigned char>(units[i + 1]) << 8)));
  }
  return text;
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
  return FromUtf8(target).value_or(std::u16string());
}

bool FileExists(const std::u16string& path) {
  const auto native = NativePath(path);
  struct stat info {};
  return native && stat(native->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RemoveFile(const std::u16string& path) {
  const auto native = NativePath(path);
  return native && unlink(native->c_str()) == 0;
}

bool EscapeHeld() {
  return false;
}

}  // namespace vorn::platform
