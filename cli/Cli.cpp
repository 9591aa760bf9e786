// vorn-cli: parse the command line, then run the command.
#include "Cli.h"

#include <new>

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

// The request's exit code; when memory runs out on the way, an error like any other. Nothing
// has been written then: a file is replaced only by a save's last step.
int Run(const Request& req, TJGdata& jg, std::ostream& out, std::ostream& err) {
  try {
    return RunRequest(req, jg, out, err);
  } catch (const std::bad_alloc&) {
    err << "vorn-cli: memory ran out; no file is changed\n";
    return kExitError;
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, TJGdata& jg, std::ostream& out,
           std::ostream& err) {
  std::variant<Request, int> parsed = ParseArguments(args, out, err);
  const int* ended = std::get_if<int>(&parsed);
  return Printed(ended ? *ended : Run(std::get<Request>(parsed), jg, out, err), out, err);
}

}  // namespace vorn::cli
