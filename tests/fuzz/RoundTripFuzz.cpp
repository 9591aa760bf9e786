// The tool's whole road on arbitrary file bytes: read, convert every 2.5D text, write "hd"
// and every stored entity, and read the written file again. The written file must consist
// of well-formed lines in the input's encoding and read back to a consistent model holding
// every value as the write-back's report said, and writing that model back must give the same
// bytes: a write-back is a fixed point.
#include <unistd.h>
#include <vorn/Conversion.h>
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Platform.h"

namespace {

using vorn::fuzz::Require;

// The run after OK with every 2.5D text selected, Escape never asked.
vorn::WriteBackReport ConvertAll(vorn::TJGdata& jg) {
  return vorn::ConvertAndWrite(jg, std::vector<bool>(vorn::ListTexts(jg).size(), true),
                               {.pollEscape = false});
}

// "hd" and every stored entity, unconverted.
void WriteUnconverted(vorn::TJGdata& jg) {
  vorn::WriteEntities(jg, {.pollEscape = false});
}

// Every line ends in CR LF, nothing else below U+0020 stands in a line (a NUL would end the
// text for the next reader, a CR or LF split the line, a tab split a token), and the file
// begins with the UTF-8 mark exactly when the input was UTF-8.
void RequireWellFormed(std::string_view out, bool utf8) {
  Require(out.starts_with(vorn::fuzz::kUtf8Mark) == utf8, "the mark exactly for UTF-8");
  if (utf8) out.remove_prefix(vorn::fuzz::kUtf8Mark.size());
  Require(out.ends_with("\r\n"), "the last line ends in CR LF");
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (b == '\r' && i + 1 < out.size() && out[i + 1] == '\n') {
      ++i;
      continue;
    }
    Require(b >= 0x20, "no control character inside a line");
  }
}

std::string Rewrite(std::string_view bytes) {
  vorn::TJGdata jg;
  Require(jg.ReadBytes(bytes), "a written file reads again");
  vorn::fuzz::RequireConsistentModel(jg);
  WriteUnconverted(jg);
  return jg.OutputBytes();
}

// SaveTempFile writes exactly OutputBytes, leaves nothing else in the folder, and reports a
// target it cannot write. Independent of the fuzzer's inputs; run once per process.
void SaveSmoke() {
  char pattern[] = "/tmp/vorn-fuzz-XXXXXX";
  Require(mkdtemp(pattern) != nullptr, "a temporary folder");
  const std::filesystem::path folder(pattern);
  for (const std::string_view input :
       {std::string_view("c2 0 0 1 0 \"1.5,2V\r\nch 0 0 1 0 \"\x8A\xBF\x8E\x9A\r\n"),
        std::string_view("\xEF\xBB\xBF"
                         "c2 0 0 1 0 \"\xE6\xBC\xA2 2.5G\r\n")}) {
    vorn::TJGdata jg;
    Require(jg.ReadBytes(input), "the smoke input reads");
    WriteUnconverted(jg);
    const std::u16string target = (folder / "JWC_TEMP.TXT").u16string();
    Require(jg.SaveTempFile(target), "SaveTempFile writes into a folder it may write");
    Require(vorn::platform::ReadFileBytes(target) == jg.OutputBytes(),
            "the file holds exactly the output bytes");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
      ++entries;
    Require(entries == 1, "no temporary file is left beside the target");
    Require(!jg.SaveTempFile((folder / "missing" / "JWC_TEMP.TXT").u16string()),
            "a target in a missing folder is reported");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SaveSmoke();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorn;
  const std::string input = fuzz::WithChosenMark(data, size);
  TJGdata jg;
  if (!jg.ReadBytes(input)) return 0;
  const WriteBackReport report = ConvertAll(jg);
  const std::string out = jg.OutputBytes();
  RequireWellFormed(out, input.starts_with(fuzz::kUtf8Mark));

  TJGdata again;
  Require(again.ReadBytes(out), "the rewritten file reads again");
  Require(again.MojiCode == jg.MojiCode, "the encoding survives");
  fuzz::RequireConsistentModel(again);
  // Every entry comes back as one entity of the rewritten file but those the report said
  // would not, with every value the file carries but those the report said would change.
  fuzz::RequireComesBack(jg, report.losses, again);
  const std::string difference = WrittenBackDifference(jg, again);
  Require(difference.empty(), ("every value comes back as reported: " + difference).c_str());

  Require(Rewrite(out) == out, "a write-back of the write-back gives the same bytes");
  return 0;
}
