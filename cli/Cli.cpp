// vorn-cli: parse the command line, then run the command.
#include "Cli.h"

#include "Arguments.h"
#include "Commands.h"

namespace vorn::cli {

int RunCli(const std::vector<std::string>& args, TJGdata& jg, std::ostream& out,
           std::ostream& err) {
  std::variant<Request, int> parsed = ParseArguments(args, out, err);
  if (const int* code = std::get_if<int>(&parsed)) return *code;
  return RunRequest(std::get<Request>(parsed), jg, out, err);
}

}  // namespace vorn::cli
