// The warning of convert when the output leaves something of the drawing out.
#pragma once

#include <vorn/Losses.h>

#include <string>

namespace vorn::cli {

// "vorn-cli: warning: ..." with the count of every rule that left entries out and of the texts
// that lose characters, and a line end; empty when nothing is lost.
std::string LossWarning(const TLossReport& losses);

}  // namespace vorn::cli
