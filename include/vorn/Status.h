// Why a file could not be read or written: the outcomes a tool tells its user.
#pragma once

#include <string>

namespace vorn {

// Whether the file of a read could be read, or why not.
enum class TReadStatus {
  Read,         // the text was read (it may still hold no exchange-file line)
  Missing,      // no file of that name
  Folder,       // the name is a folder's
  Unreadable,   // the file could not be opened or read
  Undecodable,  // its bytes are not the text their byte-order mark promises
  BadName,      // no file can have the name: it is empty or holds a NUL or a lone surrogate
  NotAFile,     // the name is a pipe's, a device's or a socket's: no file to read
};

// The encoding of a file's text: the ANSI code page, or what its byte-order mark names.
enum class TFileEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// Why a save failed.
enum class TSaveFailure {
  None,           // the file was written
  ReadOnly,       // the target or its medium may not be written
  InUse,          // another program holds the target
  NoSpace,        // the disk or the quota is full
  NoFolder,       // the target's folder does not exist
  FolderInPlace,  // a folder stands where the file should be
  Other,          // anything else; systemText tells what
  BadName,        // no file can have the name: it is empty or holds a NUL or a lone surrogate
  NotAFile,       // a pipe, a device or a socket stands where the file should be
};

struct TSaveResult {
  TSaveFailure failure = TSaveFailure::None;
  std::u16string systemText;  // the system's own words for the failure; empty when saved
};

}  // namespace vorn
