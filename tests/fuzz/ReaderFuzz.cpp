// The reader on arbitrary file bytes, behind each byte-order mark or none: decoding, line
// splitting, tokenizing and every command row must finish cleanly and leave a model whose
// reading order names only stored records.
#include <vorn/Gaibu.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorn;
  const std::string bytes = fuzz::WithChosenMark(data, size);
  TJGdata jg;
  const bool read = jg.ReadBytes(bytes);
  fuzz::Require(jg.MojiCode == (read && bytes.starts_with(fuzz::kUtf8Mark)),
                "MojiCode exactly for a decoded UTF-8 file");
  // UTF-16 decodes whatever follows its mark.
  fuzz::Require(read || !(bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")),
                "UTF-16 always decodes");
  fuzz::RequireConsistentModel(jg);
  return 0;
}
