// Loading FILE, and telling why a file could not be loaded.
#include "InputFile.h"

#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

namespace vorn::cli {

bool LoadModel(const std::string& file, TJGdata& jg, TReadReport& report, std::ostream& err) {
  const auto path = FromUtf8(file);
  if (!path) {
    err << "vorn-cli: " << file << ": the name is not valid UTF-8\n";
    return false;
  }
  if (!jg.OpenTempFile(*path, report)) {
    err << "vorn-cli: " << file << ": " << ReadFailureText(report.status) << "\n";
    return false;
  }
  return true;
}

std::string NulCut(const std::string& file, const TReadReport& report) {
  return file + ": " + NulCutText(report);
}

}  // namespace vorn::cli
