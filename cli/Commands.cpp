// list, preview, convert, transform and dump: what the window shows and writes, on the command
// line.
#include "Commands.h"

#include <vorn/Conversion.h>
#include <vorn/ModelJson.h>
#include <vorn/Transform.h>
#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Check.h"
#include "InputFile.h"
#include "LossMessage.h"
#include "Pictures.h"
#include "Programs.h"

namespace vorn::cli {

namespace {

void PrintItems(std::ostream& out, const std::vector<std::u16string>& items) {
  for (std::size_t k = 0; k < items.size(); ++k) out << k + 1 << '\t' << ToUtf8(items[k]) << '\n';
}

// One flag per listed item, or nullopt after a message when the list names a missing item.
std::optional<std::vector<bool>> SelectedFlags(const Request& req, std::size_t count,
                                               std::ostream& err) {
  switch (req.selection) {
    case Selection::All:
      return std::vector<bool>(count, true);
    case Selection::Listed: {
      std::string outside;
      auto flags = SelectionFlags(req.listed, count, outside);
      if (!flags)
        err << "vorn-cli: --select: item " << outside << " does not exist; the file has " << count
            << " 2.5D text" << (count == 1 ? "" : "s") << "\n";
      return flags;
    }
    case Selection::Unset:
    case Selection::None:
      break;
  }
  return std::vector<bool>(count, false);
}

int Preview(TJGdata& jg, const Request& req, std::ostream& out, std::ostream& err) {
  const std::vector<std::u16string> items = ListTexts(jg);
  const auto flags = SelectedFlags(req, items.size(), err);
  if (!flags) return kExitError;
  PrintItems(out, PreviewTexts(items, *flags));
  return kExitOk;
}

// The file's bytes on standard output; false when the stream failed.
bool WriteToStdout(const TJGdata& jg, std::ostream& out) {
  return jg.WriteOutput([&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    return static_cast<bool>(out);
  });
}

// Saves the file, or says in saved why not.
bool WriteToFile(const std::string& file, const TJGdata& jg, TSaveResult& saved) {
  const auto path = FromUtf8(file);
  if (!path) saved.failure = TSaveFailure::Other;
  return path && jg.SaveTempFile(*path, saved);
}

// Block references cannot be written back, and the host deletes the selection it handed
// over: they would be lost. The write-back refuses them unless the caller asked to drop them.
void BlocksRefused(const WriteBackReport& report, std::ostream& err) {
  const int blocks = report.blocksLeftOut;
  err << "vorn-cli: " << blocks << " block reference" << (blocks == 1 ? " cannot" : "s cannot")
      << " be written back and would be deleted from the drawing; give --drop-blocks to convert "
         "without them\n";
}

// A file cut short by a NUL holds only part of the selection: writing it back would lose the
// rest. True after the message when it is cut.
bool RefuseNulCut(const Request& req, const TReadReport& read, std::ostream& err) {
  if (read.nulLine == 0) return false;
  err << "vorn-cli: " << NulCut(req.file, read) << "; nothing is written\n";
  return true;
}

// The end of convert and transform: converts the 2.5D texts the flags select (none for an
// empty list) and writes the model back as the window's OK does, refusing block references
// unless they are dropped, to OUT, standard output or FILE; prints notice once the write-back
// goes ahead, and then warns of what the output leaves out or changes.
int WriteModelBack(TJGdata& jg, const Request& req, const TReadReport& read,
                   const std::vector<bool>& flags, const std::string& notice, std::ostream& out,
                   std::ostream& err) {
  // A console run has no window to cancel from: the key state of the Escape key, which is
  // global on Windows, must not empty the output of a command that reports success.
  const WriteBackReport report = ConvertAndWrite(
      jg, flags, {.read = &read, .pollEscape = false, .refuseBlocks = !req.dropBlocks});
  programs::ReleaseFreeMemory();
  if (report.refused) {
    BlocksRefused(report, err);
    return kExitRefused;
  }
  err << notice;

  // "-o -" means standard output; FILE itself is a file whatever its name.
  const std::string target = req.out.value_or(req.file);
  if (req.out == "-") {
    // A failed write leaves out failed, which RunCli reports.
    if (!WriteToStdout(jg, out)) return kExitError;
  } else if (TSaveResult saved; !WriteToFile(target, jg, saved)) {
    err << "vorn-cli: " << target << ": " << SaveFailureText(saved) << '\n';
    return kExitError;
  }
  err << LossWarning(report.losses) << ChangeWarning(report.changes);
  return kExitOk;
}

int Convert(TJGdata& jg, const Request& req, const TReadReport& read, std::ostream& out,
            std::ostream& err) {
  if (RefuseNulCut(req, read, err)) return kExitError;
  std::vector<bool> flags;
  if (req.selection != Selection::None) {
    const std::size_t listed = CountTexts(jg);
    // No selection given counts as nothing selected, where the window would refuse OK.
    if (listed == 0 || req.selection == Selection::Unset) {
      err << ToUtf8(OkRefusal(listed, {})) << '\n';
      return kExitRefused;
    }
    auto selected = SelectedFlags(req, listed, err);
    if (!selected) return kExitError;
    flags = std::move(*selected);
  }
  return WriteModelBack(jg, req, read, flags, {}, out, err);
}

// Maps every entity, then writes the file back as convert --none does.
int TransformAndWrite(TJGdata& jg, const Request& req, const TReadReport& read, std::ostream& out,
                      std::ostream& err) {
  if (RefuseNulCut(req, read, err)) return kExitError;
  const TTransformReport mapped = Transform(jg, req.matrix);
  if (mapped.invalid) {
    err << "vorn-cli: the map has no inverse or holds a number that is not finite: it would "
           "flatten every shape; nothing is written\n";
    return kExitError;
  }
  return WriteModelBack(jg, req, read, {}, InexactWarning(mapped), out, err);
}

}  // namespace

int RunRequest(const Request& req, TJGdata& jg, std::ostream& out, std::ostream& err) {
  TReadReport read;
  if (!LoadModel(req.file, jg, read, err)) return kExitError;
  // A large file is read on several threads, whose freed memory the system would otherwise
  // keep for them; a run is short and its peak memory matters more.
  programs::ReleaseFreeMemory();
  // What is printed stands for the whole file only when no NUL cut it short.
  const bool writes = req.command == Command::Convert || req.command == Command::Transform;
  if (writes) {
    err << BadNumberWarning(req.file, read);
  } else {
    WarnOfRead(req.file, read, err);
  }

  switch (req.command) {
    case Command::List:
      PrintItems(out, ListTexts(jg));
      return kExitOk;
    case Command::Preview:
      return Preview(jg, req, out, err);
    case Command::Convert:
      return Convert(jg, req, read, out, err);
    case Command::Transform:
      return TransformAndWrite(jg, req, read, out, err);
    case Command::Dump:
      out << ModelJson(jg);
      return kExitOk;
    case Command::Check:
      return CheckFile(jg, req, read, out);
    case Command::Render:
      return RenderFile(jg, req, out, err);
    case Command::Diff:
      return DiffFiles(jg, req, out, err);
  }
  return kExitError;
}

}  // namespace vorn::cli
