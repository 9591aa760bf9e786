// The warnings of convert and transform when the output leaves something of the drawing out
// or changes it otherwise than asked.
#pragma once

#include <vorn/Changes.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
#include <vorn/Transform.h>

#include <string>

namespace vorn::cli {

// "vorn-cli: warning: ..." with the count of every rule that left entries out and of the texts
// that lose characters, and a line end; empty when nothing is lost.
std::string LossWarning(const TLossReport& losses);

// "vorn-cli: warning: ..." with the count of the values that come back different, by rule, and
// a line end; empty when every value comes back as it stands.
std::string ChangeWarning(const TChangeReport& changes);

// "vorn-cli: warning: FILE: ..." with the count of the lines whose number words are no numbers
// (read as 0) and the first of them, and a line end; empty when there is none.
std::string BadNumberWarning(const std::string& file, const TReadReport& read);

// "vorn-cli: warning: ..." with the count of the entities that could not follow the map exactly,
// by kind, and a line end; empty when every one followed it. Block references are not counted:
// a write-back leaves every one out, which LossWarning says.
std::string InexactWarning(const TTransformReport& report);

}  // namespace vorn::cli
