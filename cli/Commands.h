// The commands of vorn-cli on a parsed request.
#pragma once

#include <vorn/Gaibu.h>

#include <ostream>

#include "Request.h"

namespace vorn::cli {

// Runs the request on jg, a new model: output to out, messages to err. Returns the exit code.
int RunRequest(const Request& req, TJGdata& jg, std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
