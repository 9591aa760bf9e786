// Reading and writing cut into small pieces give what a single pass gives: the same model (its
// JSON form and the arrays' sizes), the same reports and the same written lines, also when
// Escape is held from a chosen poll on. The first input byte sets the reading pieces, the
// second the writing pieces and the poll, the rest (after WithChosenMark) is the file.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/WriteBack.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ModelInternals.h"

namespace {

std::string Run(const std::string& bytes, std::size_t readUnits, int writeEntities, int escapeAt) {
  vorn::TJGdata jg;
  vorn::TModelInternals::PieceUnits(jg) = readUnits;
  vorn::TModelInternals::PieceEntities(jg) = writeEntities;
  vorn::TReadReport report;
  std::string all = jg.ReadBytes(bytes, report) ? "read " : "not read ";
  all += vorn::ReadReportJson(report);
  vorn::ForEachArray(jg, [&](vorn::EntKind, const auto& array, int count) {
    all += std::to_string(count) + "/" + std::to_string(array.size()) + " ";
  });
  all += std::to_string(jg.EntNo.size()) + " " + vorn::ModelJson(jg);
  int polls = 0;
  jg.EscPoll = [&] { return escapeAt > 0 && ++polls >= escapeAt; };
  const vorn::WriteBackReport wrote = vorn::WriteEntities(jg, {.pollEscape = true});
  all += jg.OutputBytes() + vorn::ModelJson(jg) + std::to_string(wrote.changes.changed);
  for (const int n : wrote.changes.byRule) all += " " + std::to_string(n);
  for (const vorn::TChangeAt& c : wrote.changes.first)
    all += " " + std::to_string(c.pos) + c.field + c.before + ">" + c.after;
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t readUnits = 1 + data[0];
  const int writeEntities = 1 + data[1] % 16;
  const int escapeAt = data[1] / 16;  // 0: never
  const std::string bytes = vorn::fuzz::WithChosenMark(data + 2, size - 2);
  vorn::fuzz::Require(Run(bytes, 0, 0, escapeAt) == Run(bytes, readUnits, writeEntities, escapeAt),
                      "pieces give the single pass's model, report and lines");
  return 0;
}
