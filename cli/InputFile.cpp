// Loading FILE, and telling why a file could not be loaded.
#include "InputFile.h"

#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

#include "LossMessage.h"

namespace vorn::cli {

bool LoadModel(const std::string& file, TJGdata& jg, TReadReport& report, std::ostream& err) {
  const auto path = FromUtf8(file);
  // Checked before opening, so a name that cannot be converted leaves jg untouched.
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

void WarnOfRead(const std::string& file, const TReadReport& report, std::ostream& err) {
  // nulLine is 0 when no NUL cut the file.
  if (report.nulLine > 0)
    err << "vorn-cli: warning: " << NulCut(file, report) << "; the lines after it are not read\n";
  err << BadNumberWarning(file, report);
}

// Shared by the warning above and by the refusal of convert and transform, so each caller adds its
// own ending about the consequence.
std::string NulCut(const std::string& file, const TReadReport& report) {
  return file + ": " + NulCutText(report);
}

}  // namespace vorn::cli
