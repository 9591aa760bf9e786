// The write-back of a tool: "hd", every stored entity, the save, and what was left out.
#include <vorn/Entities.h>
#include <vorn/WriteBack.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "CommandWords.h"
#include "PlannedChanges.h"
#include "StoredOutput.h"

namespace vorn {

namespace {

// Stands in for the model's Escape poll during one walk, recording whether it fired, and
// puts the poll back however the walk ends.
class PollGuard {
 public:
  PollGuard(TJGdata& jg, bool poll, bool& escaped) : jg_(jg), saved_(std::move(jg.EscPoll)) {
    jg_.EscPoll = [this, poll, &escaped] {
      const bool held = poll && saved_ && saved_();
      escaped = escaped || held;
      return held;
    };
  }
  ~PollGuard() { jg_.EscPoll = std::move(saved_); }
  PollGuard(const PollGuard&) = delete;
  PollGuard& operator=(const PollGuard&) = delete;

 private:
  TJGdata& jg_;
  std::function<bool()> saved_;
};

}  // namespace

int CountBlockReferences(const TJGdata& jg) {
  // What the loss report counts by its BlockReference rule, which leaves out every stored
  // block record: entries of the reading order that name one.
  int blocks = 0;
  for (const TEntNo e : ReadingOrder(jg)) {
    if (e.yn == kBlock && RecordAt<kBlock>(jg, e.no) != nullptr) ++blocks;
  }
  return blocks;
}

namespace {

// Each risk with the option that refuses it.
struct RiskRefusal {
  TRisk risk;
  bool WriteBackOptions::*refuse;
};
constexpr std::array<RiskRefusal, kRisks> kRefusals = {{
    {TRisk::NulCut, &WriteBackOptions::refuseNulCut},
    {TRisk::BadNumbers, &WriteBackOptions::refuseBadNumbers},
    {TRisk::IgnoredLines, &WriteBackOptions::refuseIgnoredLines},
    {TRisk::BlockReferences, &WriteBackOptions::refuseBlocks},
    {TRisk::Losses, &WriteBackOptions::refuseLosses},
    {TRisk::Changes, &WriteBackOptions::refuseChanges},
}};

// CheckWriteBack from the fates of jg's records and the plan the write-back follows.
WriteBackReport Check(const TJGdata& jg, const WriteBackOptions& options, const TFates& fates,
                      const TPlan& plan) {
  WriteBackReport report;
  report.losses = CountLosses(jg, fates);
  report.blocksLeftOut = report.losses.Count(kBlock, TLeftOut::BlockReference);
  report.changes = FindChanges(jg, options.polylines, plan);
  if (options.read != nullptr) report.read = *options.read;
  const TReadReport& read = report.read;
  int values = 0;
  for (const int n : report.changes.byRule) values += n;
  report.risks = {read.nulLine > 0 ? 1 : 0,
                  read.badNumbers,
                  read.ignored,
                  report.blocksLeftOut,
                  report.losses.leftOut + report.losses.textsNotHeld,
                  values};
  for (const RiskRefusal& r : kRefusals) {
    const auto i = static_cast<std::size_t>(r.risk);
    report.refusedBy[i] = options.*r.refuse && report.risks[i] > 0;
    report.refused = report.refused || report.refusedBy[i];
  }
  return report;
}

}  // namespace

int WriteBackReport::Risk(TRisk risk) const {
  const int i = static_cast<int>(risk);
  return i >= 0 && i < kRisks ? risks[static_cast<std::size_t>(i)] : 0;
}

bool WriteBackReport::Safe() const {
  for (const int n : risks) {
    if (n > 0) return false;
  }
  return true;
}

std::string VerdictText(const WriteBackReport& report) {
  std::string text;
  const auto add = [&](const std::string& words) {
    if (!words.empty()) text += (text.empty() ? "" : "; ") + words;
  };
  add(NulCutText(report.read));
  add(BadNumberText(report.read));
  add(IgnoredText(report.read));
  // The loss report's words count the block references too.
  add(LossText(report.losses));
  add(ChangeText(report.changes));
  if (report.refused) add("nothing is written");
  return text;
}

WriteBackReport CheckWriteBack(const TJGdata& jg, const WriteBackOptions& options) {
  const TFates fates = FindFates(jg);
  return Check(jg, options, fates, PlanOf(jg, fates, options.polylines));
}

WriteBackReport WriteEntities(TJGdata& jg, const WriteBackOptions& options) {
  const TFates fates = FindFates(jg);
  const TPlan plan = PlanOf(jg, fates, options.polylines);
  WriteBackReport report = Check(jg, options, fates, plan);
  if (report.refused) return report;
  if (options.resetWriter) jg.S_Init();
  const PollGuard guard(jg, options.pollEscape, report.escaped);
  jg.SendMem(words::kOutputStart);
  if (options.polylines == TPolylines::AtTheEnd) {
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  } else {
    WriteStoredEntities(jg, TWalk{jg, -1, -1, -1, -1, -1, -1, -1, 0, &plan.at}, true);
  }
  return report;
}

namespace {

// Runs WriteEntities from an empty output buffer, then take(report) on what it wrote, and
// empties the buffer again.
template <class F>
WriteBackReport FromEmptyBuffer(TJGdata& jg, const WriteBackOptions& options, F&& take) {
  jg.t_Mem.clear();
  WriteBackReport report = WriteEntities(jg, options);
  if (!report.refused) take(report);
  jg.t_Mem.clear();
  return report;
}

}  // namespace

WriteBackReport WriteBack(TJGdata& jg, const std::u16string& file,
                          const WriteBackOptions& options) {
  return FromEmptyBuffer(jg, options, [&](WriteBackReport& report) {
    report.saved = jg.SaveTempFile(file, report.save);
  });
}

WriteBackReport WriteBackBytes(TJGdata& jg, std::string& bytes, const WriteBackOptions& options) {
  bytes.clear();
  return FromEmptyBuffer(jg, options, [&](WriteBackReport&) { bytes = jg.OutputBytes(); });
}

}  // namespace vorn
