// Parsing of the command line of vorn-cli.
#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "Request.h"

namespace vorn::cli {

// The request the arguments (UTF-8, program name excluded) ask for, or the exit code when
// they asked for help or the version (written to out) or are malformed (message to err).
std::variant<Request, int> ParseArguments(const std::vector<std::string>& args, std::ostream& out,
                                          std::ostream& err);

}  // namespace vorn::cli
