// Why a save failed, from the system's error code.
#pragma once

#include <vorn/Status.h>

namespace vorn::platform {

// The reason for the error code error (GetLastError) with the system's text for it.
TSaveResult SaveErrorOf(unsigned long error);

}  // namespace vorn::platform
