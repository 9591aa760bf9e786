// The reasons a save fails, read off the error numbers the system gives for creating, writing
// and renaming a file.
#include "SaveError.h"

#include <cerrno>
#include <system_error>

#include "Platform.h"

namespace vorn::platform {
namespace {

TSaveFailure FailureOf(int error) {
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
      return TSaveFailure::ReadOnly;
    case ETXTBSY:
    case EBUSY:
      return TSaveFailure::InUse;
    case ENOSPC:
    case EDQUOT:
      return TSaveFailure::NoSpace;
    case ENOENT:
    case ENOTDIR:
      return TSaveFailure::NoFolder;
    case EISDIR:
      return TSaveFailure::FolderInPlace;
    default:
      return TSaveFailure::Other;
  }
}

}  // namespace

TSaveResult SaveErrorOf(int error) {
  return {FailureOf(error), codec::FromUtf8(std::system_category().message(error)).value_or(u"")};
}

}  // namespace vorn::platform
