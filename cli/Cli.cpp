// vorn-cli: parse the command line, then run the command.
#include "Cli.h"

#include "Arguments.h"
#include "Commands.h"
#include "Request.h"

namespace vorn::cli {

namespace {

// What was printed reached standard output, or code becomes an error: a closed pipe or a full
// disk must not pass for a success with part of the output missing.
int Printed(int code, std::ostream& out, std::ostream& err) {
  if (out.flush()) return code;
  err << "vorn-cli: standard output: cannot be written\n";
  return kExitError;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, TJGdata& jg, std::ostream& out,
           std::ostream& err) {
  std::variant<Request, int> parsed = ParseArguments(args, out, err);
  const int* ended = std::get_if<int>(&parsed);
  return Printed(ended ? *ended : RunRequest(std::get<Request>(parsed), jg, out, err), out, err);
}

}  // namespace vorn::cli
