// Writing the model back as the file the host reads when the tool ends: the opening "hd",
// every stored entity with its own attributes, and the save.
#pragma once

#include <string>

#include "Gaibu.h"

namespace vorn {

struct WriteBackOptions {
  // Lines the host wrote as one polyline are written as one group each, after every other
  // entity and ordered by curve number (S_EntAllp); off, every line is written on its own
  // in reading order (S_EntAll), as the host reads it back.
  bool keepPolylines = false;
  // The writer is reset (S_Init) first, so every attribute line the host needs is written.
  // Turn it off only when nothing was written since the last reset.
  bool resetWriter = true;
  // EscPoll is asked at every 100th entity; when it reports Escape the buffer is emptied and
  // nothing of the drawing is written. Off for a run without a user at the keyboard.
  bool pollEscape = true;
};

struct WriteBackReport {
  int blocksLeftOut = 0;  // block references of the reading order: the file cannot hold them
  bool escaped = false;   // Escape ended the walk; the buffer holds no entity
  bool saved = false;     // the file was written (WriteBack only)
};

// Appends "hd" and every stored entity to the output buffer, as S_EntAll (or S_EntAllp) with
// nothing forced: S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0).
WriteBackReport WriteEntities(TJGdata& jg, const WriteBackOptions& options = {});

// WriteEntities, then SaveTempFile(file): the whole write-back of a tool.
WriteBackReport WriteBack(TJGdata& jg, const std::u16string& file,
                          const WriteBackOptions& options = {});

}  // namespace vorn
