// Loading FILE, and telling why a file could not be loaded.
#include "InputFile.h"

#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

namespace vorn::cli {

namespace {

const char* Why(TReadStatus status) {
  switch (status) {
    case TReadStatus::Missing:
      return "no such file";
    case TReadStatus::Folder:
      return "is a folder";
    case TReadStatus::Undecodable:
      return "cannot be decoded";
    case TReadStatus::NotAFile:
      return "is not a regular file (a pipe, a device or a socket)";
    case TReadStatus::BadName:
      return "is not a file name";
    case TReadStatus::Read:
    case TReadStatus::Unreadable:
      break;
  }
  return "cannot be read";
}

}  // namespace

bool LoadModel(const std::string& file, TJGdata& jg, TReadReport& report, std::ostream& err) {
  const auto path = FromUtf8(file);
  if (!path) {
    err << "vorn-cli: " << file << ": the name is not valid UTF-8\n";
    return false;
  }
  if (!jg.OpenTempFile(*path, report)) {
    err << "vorn-cli: " << file << ": " << Why(report.status) << "\n";
    return false;
  }
  return true;
}

std::string NulCut(const std::string& file, const TReadReport& report) {
  return file + ": " + NulCutText(report);
}

}  // namespace vorn::cli
