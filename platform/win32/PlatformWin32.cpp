// Operating-system services on Windows: the wide-character file functions and the system's
// ANSI code page, which is what the host writes its files in.
#include <vorn/TempFiles.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <charconv>

#include "Cp932.h"
#include "Platform.h"
#include "SaveError.h"
#include "TempRegistry.h"
#include "Utf16.h"

namespace vorn::platform {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 texts pass to the system unchanged");

// Code page 932 converts by the table every build shares, which is the system's own
// conversion except that a lead byte never takes a line end, a quote or a blank along.
constexpr UINT kJapanese = 932;

const wchar_t* Wide(std::u16string_view text) {
  return reinterpret_cast<const wchar_t*>(text.data());
}

// The path as the system takes it; nullopt for an empty path or one holding a NUL, which the
// system would read as a shorter path.
std::optional<std::wstring> NativePath(const std::u16string& path) {
  if (path.empty() || path.find(u'\0') != std::u16string::npos) return std::nullopt;
  return std::wstring(path.begin(), path.end());
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// The ANSI code page's default character, as bytes.
std::string DefaultChar() {
  CPINFO info{};
  std::string bytes;
  if (GetCPInfo(CP_ACP, &info)) {
    for (const BYTE b : info.DefaultChar) {
      if (b == 0) break;
      bytes.push_back(static_cast<char>(b));
    }
  }
  return bytes.empty() ? std::string("?") : bytes;
}

// Appends text that holds no surrogate. It is converted in chunks so that every length fits
// an int; with no surrogates every cut falls between two characters.
void AppendAnsi(std::string& out, std::u16string_view text, const std::string& fallback) {
  constexpr std::size_t kChunk = std::size_t{1} << 20;
  while (!text.empty()) {
    const std::u16string_view chunk = text.substr(0, kChunk);
    const int units = static_cast<int>(chunk.size());
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide(chunk), units, nullptr,
                                         0, nullptr, nullptr);
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(size > 0 ? size : 0));
    if (size <= 0 || WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide(chunk), units,
                                         out.data() + at, size, nullptr, nullptr) != size) {
      out.resize(at);
      for (std::size_t k = 0; k < chunk.size(); ++k) out += fallback;
    }
    text.remove_prefix(chunk.size());
  }
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A name beside the target that no other writer uses: the target's name, shortened to leave
// room within the 255 units every file system of Windows takes for a name, then ".vorn-", the
// process id and a running count.
std::wstring TempName(const std::wstring& target) {
  constexpr std::size_t kLongestName = 255;
  static std::atomic<unsigned> count{0};
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits, GetCurrentProcessId(), 16).ptr;
  *end++ = '-';
  end = std::to_chars(end, digits + sizeof digits, count++, 16).ptr;
  const std::wstring suffix = L".vorn-" + std::wstring(digits, end);
  const std::size_t start = target.find_last_of(L"\\/") + 1;  // 0 when there is no folder
  const std::u16string name(target.begin() + static_cast<std::ptrdiff_t>(start), target.end());
  const std::u16string stem = TempStem(name, suffix.size(), kLongestName);
  return target.substr(0, start) + std::wstring(stem.begin(), stem.end()) + suffix;
}

TempRegistry<wchar_t>& TempFiles() {
  static TempRegistry<wchar_t> registry;
  return registry;
}

// The attributes of what path names; for a link, of what it leads to. nullopt when nothing is
// there.
std::optional<DWORD> AttributesAt(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    // Opening the path follows the link.
    Handle target(CreateFileW(path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!target || !GetFileInformationByHandle(target.Get(), &info)) return std::nullopt;
    attributes = info.dwFileAttributes;
  }
  return attributes;
}

// A file with the read-only attribute may not be replaced. Windows refuses it by itself; the
// check makes sure of it where the system would not (Wine run by root).
bool IsReadOnlyFile(const std::wstring& path) {
  const auto attributes = AttributesAt(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (*attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Moving a file onto the target says only that access is denied when a folder stands there or
// another program holds the target without sharing its deletion; the target tells which.
TSaveResult WhyDenied(const std::wstring& target, TSaveResult denied) {
  const auto attributes = AttributesAt(target);
  if (attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    denied.failure = TSaveFailure::FolderInPlace;
    return denied;
  }
  const Handle probe(CreateFileW(target.c_str(), DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!probe && GetLastError() == ERROR_SHARING_VIOLATION) return SaveErrorOf(GetLastError());
  return denied;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::u16string& path) {
  const auto native = NativePath(path);
  if (!native) return std::nullopt;
  Handle file(CreateFileW(native->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file || GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
  std::string bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0) {
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  }
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return bytes;
}

TSaveResult WriteFileAtomic(const std::u16string& path,
                            const std::function<bool(const ByteSink&)>& fill) {
  const auto native = NativePath(path);
  if (!native) return {TSaveFailure::BadName, SaveErrorOf(ERROR_INVALID_NAME).systemText};
  switch (KindOf(path)) {
    case PathKind::Folder:
      return WhyDenied(*native, SaveErrorOf(ERROR_ACCESS_DENIED));
    case PathKind::Special:
      return {TSaveFailure::NotAFile, {}};
    case PathKind::BadName:
    case PathKind::Missing:
    case PathKind::File:
      break;
  }
  if (IsReadOnlyFile(*native)) return SaveErrorOf(ERROR_ACCESS_DENIED);
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::wstring temp = TempName(*native);
    // Shared for deletion only, so that RemoveTempFiles can delete it while it is written.
    Handle file(CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return SaveErrorOf(GetLastError());
    }
    const int slot = TempFiles().Claim(temp);
    // The first error code of the steps below; 0 while they succeed, and also when fill
    // gives up without a failed write.
    DWORD error = 0;
    const auto step = [&error](bool done) {
      if (!done && error == 0) error = GetLastError();
      return done;
    };
    HANDLE const handle = file.Get();
    bool ok =
        fill([handle, &step](std::string_view bytes) { return step(WriteAll(handle, bytes)); }) &&
        step(FlushFileBuffers(handle));
    ok = step(file.Close()) && ok;
    ok = ok && step(MoveFileExW(temp.c_str(), native->c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!ok) DeleteFileW(temp.c_str());
    TempFiles().Release(slot);
    if (ok) return {};
    if (error == 0) return {TSaveFailure::Other, {}};
    if (error == ERROR_ACCESS_DENIED) return WhyDenied(*native, SaveErrorOf(error));
    return SaveErrorOf(error);
  }
  return SaveErrorOf(ERROR_FILE_EXISTS);
}

std::string ToAnsi(std::u16string_view text) {
  if (GetACP() == kJapanese) return cp932::Encode(text);
  // The system writes a lone surrogate in UTF-8 as U+FFFD, as the UTF-8 codec does.
  if (AnsiIsUtf8()) return codec::ToUtf8(text);
  const std::string fallback = DefaultChar();
  std::string out;
  out.reserve(text.size() * 2);
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSurrogate(text[i])) {
      // No ANSI code page but UTF-8 holds a character beyond the BMP: a pair is one
      // unmappable character and gives one default character, as a lone surrogate does.
      i += CodePointAt(text, i).units;
      out += fallback;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsSurrogate(text[end])) ++end;
    AppendAnsi(out, text.substr(i, end - i), fallback);
    i = end;
  }
  return out;
}

bool AnsiHolds(std::u16string_view text) {
  if (GetACP() == kJapanese) return cp932::Holds(text);
  if (AnsiIsUtf8()) return WellFormed(text);
  // Only UTF-8 holds a character beyond the BMP.
  if (std::any_of(text.begin(), text.end(), IsSurrogate)) return false;
  constexpr std::size_t kChunk = std::size_t{1} << 20;
  for (std::size_t at = 0; at < text.size(); at += kChunk) {
    const std::u16string_view chunk = text.substr(at, kChunk);
    BOOL defaulted = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide(chunk),
                            static_cast<int>(chunk.size()), nullptr, 0, nullptr, &defaulted);
    if (size <= 0 || defaulted) return false;
  }
  return true;
}

void FromAnsi(std::string_view bytes, std::u16string& text) {
  if (GetACP() == kJapanese) return cp932::Decode(bytes, text);
  // Another code page converts leniently by the system. A chunk is cut after a line end,
  // which no code page of the system uses as a trail byte.
  constexpr std::size_t kChunk = std::size_t{1} << 30;
  text.clear();
  while (!bytes.empty()) {
    std::size_t size = bytes.size();
    if (size > kChunk) {
      const std::size_t end = bytes.rfind('\n', kChunk - 1);
      size = end == std::string_view::npos ? kChunk : end + 1;
    }
    const int length = static_cast<int>(size);
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(units > 0 ? units : 0));
    if (units > 0) {
      MultiByteToWideChar(CP_ACP, 0, bytes.data(), length,
                          reinterpret_cast<wchar_t*>(text.data() + at), units);
    }
    bytes.remove_prefix(size);
  }
}

bool AnsiIsUtf8() {
  return GetACP() == CP_UTF8;
}

std::u16string ProgramPath() {
  // The longest path the system handles is 32767 units; the buffer grows up to that.
  constexpr std::size_t kLongest = 32768;
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return std::u16string(buffer.begin(), buffer.begin() + length);
    if (buffer.size() >= kLongest) return {};
    buffer.resize(std::min(buffer.size() * 2, kLongest));
  }
}

bool FileExists(const std::u16string& path) {
  return KindOf(path) == PathKind::File;
}

PathKind KindOf(const std::u16string& path) {
  const auto native = NativePath(path);
  if (!native) return PathKind::BadName;
  const auto attributes = AttributesAt(*native);
  if (!attributes) return PathKind::Missing;
  if (*attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
  // A device (NUL, COM1, a pipe) opens as no file on a disk.
  const Handle opened(CreateFileW(native->c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return opened && GetFileType(opened.Get()) != FILE_TYPE_DISK ? PathKind::Special : PathKind::File;
}

bool RemoveFile(const std::u16string& path) {
  const auto native = NativePath(path);
  return native && DeleteFileW(native->c_str());
}

void ReleaseFreeMemory() {
  // The process heap gives large freed blocks back by itself.
}

void PreferLargePages(void*, std::size_t) {
  // Large pages need a privilege that users do not have; the hint is left unasked.
}

bool EscapeHeld() {
  return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

}  // namespace vorn::platform

void vorn::RemoveTempFiles() noexcept {
  platform::TempFiles().Remove([](const wchar_t* name) { DeleteFileW(name); });
}
