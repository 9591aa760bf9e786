// The four commands of vorn-cli on a parsed request.
#pragma once

#include <ostream>

#include "Request.h"

namespace vorn::cli {

// Runs the request: output to out, messages to err. Returns the exit code.
int RunRequest(const Request& req, std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
