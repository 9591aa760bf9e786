// Why a file could not be written, in words for the command line.
#pragma once

#include <vorn/Status.h>

#include <string>

namespace vorn::cli {

// What follows "cannot be written" in a message: ": REASON (SYSTEM TEXT)", the system's text
// left out when it gave none; empty when nothing failed. REASON is "read-only", "in use",
// "no space", "no folder", "a folder in its place", "a pipe, device or socket in its place",
// "not a file name" or "other".
std::string SaveFailureMessage(const TSaveResult& result);

}  // namespace vorn::cli
