// Why a save failed, from the system's error number.
#pragma once

#include <vorn/Status.h>

namespace vorn::platform {

// The reason for the error number error (errno) with the system's text for it.
TSaveResult SaveErrorOf(int error);

}  // namespace vorn::platform
