// Reading FILE into the model as the window reads its exchange file.
#pragma once

#include <vorn/Gaibu.h>

#include <ostream>
#include <string>

namespace vorn::cli {

// Reads the file named by `file` (UTF-8) into jg as the window reads its exchange file; the
// pending attributes stay as the reader left them. False, with a message naming the file on err,
// when the file is missing, a folder, unreadable or undecodable.
bool LoadModel(const std::string& file, TJGdata& jg, std::ostream& err);

}  // namespace vorn::cli
