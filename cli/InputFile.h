// Reading FILE into the model as the window reads its exchange file.
#pragma once

#include <vorn/Gaibu.h>

#include <ostream>
#include <string>

namespace vorn::cli {

// Reads the file named by `file` (UTF-8) into jg as the window reads its exchange file, with
// its report; the pending attributes stay as the reader left them. False, with a message
// naming the file on err, when the file is missing, a folder, no regular file, unreadable or
// undecodable, or the name is no file's.
bool LoadModel(const std::string& file, TJGdata& jg, TReadReport& report, std::ostream& err);

// The warnings of a read that printing commands give: a NUL that cut the file short, and
// lines whose numbers are no numbers.
void WarnOfRead(const std::string& file, const TReadReport& report, std::ostream& err);

// What a NUL that cuts the file short means, for the message that names the file: "a NUL
// character on line N cuts the file short".
std::string NulCut(const std::string& file, const TReadReport& report);

}  // namespace vorn::cli
