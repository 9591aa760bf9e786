// render and diff: the drawing as an SVG picture, and what changed between two drawings.
#pragma once

#include <vorn/Gaibu.h>

#include <ostream>

#include "Request.h"

namespace vorn::cli {

// Writes the picture of jg, read from req.file, to standard output or to -o OUT, the entries of
// --select highlighted. kExitError when an entry of the list does not exist or OUT cannot be
// written.
int RenderFile(const TJGdata& jg, const Request& req, std::ostream& out, std::ostream& err);

// Reads req.fileB and prints what changed from a, read from req.file, to it: one line per
// field, or with req.json one JSON array; with -o also the picture of the change. kExitOk when
// the drawings are the same, kExitRefused when they differ, kExitError when B cannot be read
// or the picture cannot be written.
int DiffFiles(const TJGdata& a, const Request& req, std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
