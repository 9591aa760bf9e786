// What vorn-cli does when it is told to stop while it writes.
#pragma once

namespace vorn::cli {

// Makes SIGINT, SIGTERM and SIGHUP (on Windows the console's Ctrl+C, Ctrl+Break and close
// events) remove the temporary file of a save under way before the program ends as the signal
// ends it. A signal the program was started to ignore stays ignored.
void RemoveTempFilesOnInterrupt();

}  // namespace vorn::cli
