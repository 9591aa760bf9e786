// Operating-system services the core needs. Portable code includes only this header;
// the implementations live in posix/ and win32/ and never leak system headers.
#pragma once

#include <vorn/Status.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Codec.h"

namespace vorn::platform {

using codec::TextEncoding;

struct DecodedText {
  std::u16string text;  // the whole text, byte-order mark removed
  TextEncoding encoding;
};

// The cores the process may run on, at least 1: those of its affinity mask, and no more than
// its CPU quota where the system sets one. Counted once.
unsigned UsableCores();

// Decodes file bytes by their byte-order mark (codec::SplitMark), otherwise from the ANSI code
// page. A NUL ends the text: what follows it is not decoded. nullopt only for invalid UTF-8
// after its byte-order mark.
std::optional<DecodedText> DecodeText(std::string_view bytes);
// The same decoding a chunk at a time, for large files: decodes the chunk [begin, end) of a
// decodable body into out, whose storage is reused.
void DecodeChunk(const codec::EncodedText& text, std::size_t begin, std::size_t end,
                 std::u16string& out);

// The whole content of a regular file, read with others allowed to read but not write it.
// nullopt when it cannot be opened or read, or is no regular file (a pipe, a device: reading
// one would wait or never end).
std::optional<std::string> ReadFileBytes(const std::u16string& path);

// What a name stands for once symbolic links are followed.
enum class PathKind {
  BadName,  // no file can have it: empty, or holding a NUL or a lone surrogate
  Missing,  // nothing of that name, or a link that leads nowhere
  File,     // a regular file
  Folder,
  Special,  // a pipe, a device or a socket
};
PathKind KindOf(const std::u16string& path);

struct TextFile {
  TReadStatus status;
  DecodedText decoded;  // the text when status is Read, empty otherwise
};

// Reads and decodes a whole text file (ReadFileBytes, then DecodeText), once: the text, or the
// reason there is none.
TextFile ReadTextFile(const std::u16string& path);

struct FileBytes {
  TReadStatus status;  // Read, Missing, Folder, NotAFile, BadName or Unreadable
  std::string bytes;   // the content when status is Read
};
// Reads a whole file, or says why it could not.
FileBytes ReadWholeFile(const std::u16string& path);

// Takes the next bytes of a file in order; false when they could not be written.
using ByteSink = std::function<bool(std::string_view)>;

// Writes the file `path` atomically from the bytes fill hands to its sink, piece by piece: a
// temporary file in the same folder (TempName) is written, flushed and then put in place of the
// target in one step. When a write fails or fill returns false, the temporary file is removed
// and the target is left as it was; fill must not throw. Only a regular file is replaced, or a
// new one created: a symbolic link is followed to the file it names; a folder at the target is
// refused as FolderInPlace, a pipe, a device or a socket as NotAFile, a name no file can have
// as BadName, all before anything is written. A target that allows no writing (no write
// permission bit, or the read-only attribute) is refused as ReadOnly, even where the system
// would let the process replace it. The new file keeps the replaced one's permission bits,
// and on POSIX its owner and group as far as the process may set them. While it is written,
// RemoveTempFiles (<vorn/TempFiles.h>) can remove it. The result says why it failed, in the
// system's words (none when fill gave up without a failed write, or when the target is
// refused as NotAFile).
TSaveResult WriteFileAtomic(const std::u16string& path,
                            const std::function<bool(const ByteSink&)>& fill);
// The same with all the bytes at once.
inline TSaveResult WriteFileAtomic(const std::u16string& path, std::string_view bytes) {
  return WriteFileAtomic(path, [bytes](const ByteSink& sink) { return sink(bytes); });
}

// The start of a temporary file's name: the target's name, shortened where it and the suffix
// that follows would exceed limit units, never inside a character (a UTF-8 sequence, a
// surrogate pair). The target keeps its whole name.
std::string TempStem(std::string_view name, std::size_t suffix, std::size_t limit);
std::u16string TempStem(std::u16string_view name, std::size_t suffix, std::size_t limit);

// UTF-16 to the ANSI code page; what it cannot hold becomes its default character
// (one per lone surrogate or surrogate pair), never a look-alike.
std::string ToAnsi(std::u16string_view text);
// ANSI code page to UTF-16 (into text, replacing what it held), leniently: what the code page does
// not map reads as its default character (U+30FB for 932), and a lead byte never takes a byte along
// that cannot be its trail. Code page 932 reads by the same table on every platform.
void FromAnsi(std::string_view bytes, std::u16string& text);
inline std::u16string FromAnsi(std::string_view bytes) {
  std::u16string text;
  FromAnsi(bytes, text);
  return text;
}
// True when the ANSI code page holds every character of text, so that ToAnsi writes no default
// character in its place.
bool AnsiHolds(std::u16string_view text);
// True when the ANSI code page itself is UTF-8 (65001).
bool AnsiIsUtf8();

// Asks the system to back the memory [p, p + size), not touched yet, with large pages where it
// can: a large buffer then costs a few page faults instead of one per 4 KB. Only a hint.
void PreferLargePages(void* p, std::size_t size);

// Gives the system back the memory that was freed but kept for reuse, as after large work on
// other threads whose memory stays with them otherwise.
void ReleaseFreeMemory();

// Full path of the running program's file.
std::u16string ProgramPath();
// A regular file (not a folder) exists at path, following symbolic links.
bool FileExists(const std::u16string& path);
// Deletes the file; false when it could not be deleted.
bool RemoveFile(const std::u16string& path);
// The Escape key is held down now (never on POSIX).
bool EscapeHeld();

}  // namespace vorn::platform
