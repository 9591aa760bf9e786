// The window's run after OK, as a program: reads INPUT as the exchange file, converts every
// 2.5D text, writes "hd" and every stored entity, and saves the buffer as TARGET.
// Exit 0 when SaveTempFile reported success, 1 when it reported failure, with the reason and
// the system's text as vorn-cli words them ("cannot be written: read-only (Read-only file
// system)") on standard output; 2 on bad use.
#include <vorn/Conversion.h>
#include <vorn/Gaibu.h>
#include <vorn/Verdict.h>

#include <iostream>
#include <string>
#include <vector>

#include "Platform.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const auto input = vorn::codec::FromUtf8(argv[1]);
  const auto target = vorn::codec::FromUtf8(argv[2]);
  if (!input || !target) return 2;
  vorn::TJGdata jg;
  if (!jg.OpenTempFile(*input)) return 2;
  vorn::ConvertAndWrite(jg, std::vector<bool>(vorn::ListTexts(jg).size(), true),
                        {.pollEscape = false});
  vorn::TSaveResult result;
  if (jg.SaveTempFile(*target, result)) return 0;
  std::cout << vorn::SaveFailureText(result) << '\n';
  return 1;
}
