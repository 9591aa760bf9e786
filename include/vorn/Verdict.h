// Whether a model can be written back safely. Every class of what a write-back would do to the
// drawing beyond what the tool asked stands here, each one a tool may refuse (WriteBackOptions),
// with the words a tool can print to its user as they stand.
#pragma once

#include <string>
#include <string_view>

#include "Gaibu.h"
#include "Status.h"

namespace vorn {

enum class TRisk : int {
  NulCut,           // a NUL cut the file short: the lines after it were not read, and are lost
  BadNumbers,       // lines whose numbers are no numbers were read as 0: their entities move
  IgnoredLines,     // lines no command took: the write-back leaves them out
  BlockReferences,  // block references: the file cannot carry them back
  Losses,           // entries that do not come back (block references too), texts that lose
                    // characters (TLossReport)
  Changes,          // values that come back different (TChangeReport)
};
inline constexpr int kRisks = static_cast<int>(TRisk::Changes) + 1;

// The name of a risk: "NulCut", "BadNumbers" ...; empty for none.
std::string_view RiskName(TRisk risk);

// The words of the read-side risks, without a file name; empty when the read report holds none.
// "a NUL character on line 12 cuts the file short"
std::string NulCutText(const TReadReport& read);
// "2 lines hold numbers that are no numbers, read as 0 (lines 3, 9)", ", ..." after the listed
// lines when there are more.
std::string BadNumberText(const TReadReport& read);
// "1 line that no command takes is left out (line 4)"
std::string IgnoredText(const TReadReport& read);

// The words of a failed read or save, to follow the file's name and a colon:
// "FILE: no such file", "FILE: is a folder" ... ("cannot be read" for any other reason);
// empty for TReadStatus::Read.
std::string ReadFailureText(TReadStatus status);
// "cannot be written: " and why: "read-only", "in use", "no space", "no folder", "a folder in
// its place", "a pipe, device or socket in its place", "not a file name" or "other", then the
// system's own words in parentheses when it gave some: "TARGET: " + "cannot be written:
// read-only (Permission denied)". Empty for a save that succeeded.
std::string SaveFailureText(const TSaveResult& result);

}  // namespace vorn
