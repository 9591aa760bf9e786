// vorn-cli as a function, so that tests can run it without a process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vorn::cli {

// Runs vorn-cli with the arguments (UTF-8, program name excluded): output bytes to out,
// messages to err. Returns the exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vorn::cli
