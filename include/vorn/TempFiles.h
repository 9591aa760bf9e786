// The temporary files of saves under way, for a program that ends on a signal.
#pragma once

namespace vorn {

// Removes the temporary file of every save under way in the process, and nothing else. Safe in
// a signal handler (it only reads lock-free atomics and a fixed table, and unlinks): a program
// calls it from its handler of SIGINT, SIGTERM and SIGHUP (on Windows from its console control
// handler) before it ends. Those saves then fail and leave their targets as they were. The
// library installs no handler of its own. A file a save names beside its target is called
// TARGET.vorn-XXXXXX, the target's name shortened where the folder allows no longer name.
void RemoveTempFiles() noexcept;

}  // namespace vorn
