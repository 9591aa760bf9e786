// check: what a write-back of the file would lose or change, entry by entry, without writing.
#pragma once

#include <vorn/Gaibu.h>

#include <ostream>

#include "Request.h"

namespace vorn::cli {

// Prints one line per finding (or one JSON array with req.json): the entries a write-back
// leaves out or whose texts lose characters, and every value that comes back different, in
// reading order; the read's own findings (a NUL cut, numbers that are no numbers) were warned
// of as the file was read. kExitOk when there is none, kExitRefused otherwise.
int CheckFile(const TJGdata& jg, const Request& req, const TReadReport& read, std::ostream& out);

}  // namespace vorn::cli
