// What the library offers its own two programs, vorn-cli and Vorn.exe, on purpose: the services
// of the operating system they need beside the model. Not installed; the programs include no
// other header of the library's own.
#pragma once

#include <vorn/Status.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::programs {

// Full path of the running program's file.
std::u16string ProgramPath();

// Gives the system back the memory that was freed but kept for reuse, as after a large read or
// write on several threads, whose memory stays with them otherwise.
void ReleaseFreeMemory();

// The lines of a text file, decoded and split as the library reads the exchange file; none
// when it cannot be read.
std::vector<std::u16string> ReadTextLines(const std::u16string& path);

// Writes the lines as UTF-8 with its byte-order mark, each ended by CR LF, atomically: the
// file is replaced whole or left as it was.
TSaveResult WriteTextLines(const std::u16string& path, const std::vector<std::u16string>& lines);

// Takes the next bytes of a file in order; false when they could not be written.
using ByteSink = std::function<bool(std::string_view)>;

// Writes the file from the bytes fill hands to its sink, piece by piece, atomically and as a
// save replaces a file; fill returns false when a piece could not be written.
TSaveResult WriteBytes(const std::u16string& path,
                       const std::function<bool(const ByteSink&)>& fill);

}  // namespace vorn::programs
