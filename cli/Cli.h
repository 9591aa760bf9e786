// vorn-cli as a function, so that tests can run it without a process.
#pragma once

#include <vorn/Gaibu.h>

#include <ostream>
#include <string>
#include <vector>

namespace vorn::cli {

// Runs vorn-cli with the arguments (UTF-8, program name excluded) on jg, a new model that the
// caller owns: output bytes to out, messages to err. Returns the exit code.
int RunCli(const std::vector<std::string>& args, TJGdata& jg, std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
