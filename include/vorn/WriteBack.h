// Writing the model back as the file the host reads when the tool ends: the opening "hd",
// every stored entity with its own attributes, and the save.
#pragma once

#include <array>
#include <string>

#include "Changes.h"
#include "Gaibu.h"
#include "Losses.h"
#include "Verdict.h"

namespace vorn {

struct WriteBackOptions {
  TPolylines polylines = TPolylines::InPlace;
  // The report of the read the model came from: with it, the risks of the read (a NUL cut,
  // numbers that are no numbers, lines no command took) are found too; without, none is.
  const TReadReport* read = nullptr;
  // The writer is reset (S_Init) first, so every attribute line the host needs is written.
  // Turn it off only when nothing was written since the last reset.
  bool resetWriter = true;
  // EscPoll is asked at every 100th entity; when it reports Escape the buffer is emptied and
  // nothing of the drawing is written. Off for a run without a user at the keyboard.
  bool pollEscape = true;
  // Block references cannot be written, so the host would lose them with the selection. On,
  // a model that holds any is not written at all: nothing is appended to the buffer, no file
  // is touched, and the report says refused.
  bool refuseBlocks = false;
  // On, a model that would lose anything (TLossReport: an entry a rule leaves out, a block
  // reference among them, or a text the file cannot hold) is not written at all, as above.
  bool refuseLosses = false;
  // On, a model with any value that would come back different (TChangeReport) is not
  // written at all, as above.
  bool refuseChanges = false;
  // On, a model whose read (see read) was cut short by a NUL, held numbers that are no
  // numbers, or lines that no command took, is not written at all, as above.
  bool refuseNulCut = false;
  bool refuseBadNumbers = false;
  bool refuseIgnoredLines = false;
};

struct WriteBackReport {
  int blocksLeftOut = 0;  // block references of the reading order: the file cannot hold them
  TLossReport losses;     // everything that does not come back, found before writing
  TChangeReport changes;  // every value that comes back different, found before writing
  TReadReport read;       // the read report the options named, as it was; empty without
  // What each risk counts, by TRisk, 0 when it is not run: 1 for a NUL cut, the lines of
  // numbers that are no numbers, the lines no command took, the block references, the
  // entries left out and texts that lose characters, the values that change.
  std::array<int, kRisks> risks{};
  std::array<bool, kRisks> refusedBy{};  // the risks found that the options refuse
  bool refused = false;  // a refusal held the write-back back: nothing written or saved
  // Escape ended the walk: the buffer lost every entity line, so the file holds no "hd" and
  // the host keeps its selection as it was.
  bool escaped = false;
  bool saved = false;  // the file was written (WriteBack only)
  TSaveResult save;    // why it was not (WriteBack only)

  int Risk(TRisk risk) const;
  // No risk is run: the drawing comes back as it stands.
  bool Safe() const;
};

// The verdict in one line of English for a tool's user, "" when the write-back is safe: the
// words of each risk found, in the order of TRisk, joined by "; ", and "; nothing is written"
// when the options refused it. E.g. "a NUL character on line 12 cuts the file short; nothing
// is written", or "2 values come back different in 2 entities: 1 by SizeKind, 1 by Font".
std::string VerdictText(const WriteBackReport& report);

// The block references of the reading order, which a write-back leaves out: ask before
// writing, since the host deletes the selection it handed over and draws only what comes back.
int CountBlockReferences(const TJGdata& jg);

// Whether the model can be written back safely, without writing: what WriteEntities would
// report, every risk it would run (the losses, the changes, and with options.read those of
// the read) and whether the options refuse them. The output buffer and the writer are left as
// they are.
WriteBackReport CheckWriteBack(const TJGdata& jg, const WriteBackOptions& options = {});

// Appends "hd" and every stored entity to the output buffer with nothing forced, as
// S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0) does, with polylines as options.polylines says (the
// default keeps them as groups in their place). But for TPolylines::AtTheEnd, the host's
// current layer group and layer are also written before the entities, so that the file read
// back names the same ones as current: a write-back of a write-back gives the same bytes.
WriteBackReport WriteEntities(TJGdata& jg, const WriteBackOptions& options = {});

// The whole write-back of a tool: WriteEntities from an empty output buffer, then
// SaveTempFile(file). The buffer is emptied again afterwards, so that a model can be written
// back any number of times, each file holding the model once.
WriteBackReport WriteBack(TJGdata& jg, const std::u16string& file,
                          const WriteBackOptions& options = {});

// The same into memory: bytes gets what the file would hold (nothing when refused).
WriteBackReport WriteBackBytes(TJGdata& jg, std::string& bytes,
                               const WriteBackOptions& options = {});

}  // namespace vorn
