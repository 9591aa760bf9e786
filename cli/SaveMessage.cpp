// The reasons a save fails, as vorn-cli prints them.
#include "SaveMessage.h"

#include <vorn/Utf8.h>

namespace vorn::cli {
namespace {

const char* Words(TSaveFailure failure) {
  switch (failure) {
    case TSaveFailure::ReadOnly:
      return "read-only";
    case TSaveFailure::InUse:
      return "in use";
    case TSaveFailure::NoSpace:
      return "no space";
    case TSaveFailure::NoFolder:
      return "no folder";
    case TSaveFailure::FolderInPlace:
      return "a folder in its place";
    case TSaveFailure::NotAFile:
      return "a pipe, device or socket in its place";
    case TSaveFailure::BadName:
      return "not a file name";
    case TSaveFailure::None:  // not a failure: SaveFailureMessage says nothing
    case TSaveFailure::Other:
      break;
  }
  return "other";
}

}  // namespace

std::string SaveFailureMessage(const TSaveResult& result) {
  if (result.failure == TSaveFailure::None) return {};
  std::string message = std::string(": ") + Words(result.failure);
  if (!result.systemText.empty()) message += " (" + ToUtf8(result.systemText) + ")";
  return message;
}

}  // namespace vorn::cli
