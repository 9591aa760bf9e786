// list, preview, convert and dump: what the window shows and writes, on the command line.
#include "Commands.h"

#include <vorn/Conversion.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "InputFile.h"
#include "ModelJson.h"
#include "Platform.h"
#include "SaveMessage.h"

namespace vorn::cli {

namespace {

void PrintItems(std::ostream& out, const std::vector<std::u16string>& items) {
  for (std::size_t k = 0; k < items.size(); ++k)
    out << k + 1 << '\t' << platform::ToUtf8(items[k]) << '\n';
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

bool WriteToStdout(const TJGdata& jg, std::ostream& out) {
  const bool written = jg.WriteOutput([&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    return static_cast<bool>(out);
  });
  out.flush();
  return written && static_cast<bool>(out);
}

// Saves the file, or says in saved why not.
bool WriteToFile(const std::string& file, const TJGdata& jg, TSaveResult& saved) {
  const auto path = platform::FromUtf8(file);
  if (!path) saved.failure = TSaveFailure::Other;
  return path && jg.SaveTempFile(*path, saved);
}

int Convert(TJGdata& jg, const Request& req, std::ostream& out, std::ostream& err) {
  std::vector<bool> flags;
  if (req.selection != Selection::None) {
    const std::size_t listed = CountTexts(jg);
    // No selection given counts as nothing selected, where the window would refuse OK.
    if (listed == 0 || req.selection == Selection::Unset) {
      err << platform::ToUtf8(OkRefusal(listed, {})) << '\n';
      return kExitRefused;
    }
    auto selected = SelectedFlags(req, listed, err);
    if (!selected) return kExitError;
    flags = std::move(*selected);
  }
  // A console run has no window to cancel from: the key state of the Escape key, which is
  // global on Windows, must not empty the output of a command that reports success.
  const WriteBackReport report = ConvertAndWrite(jg, flags, false);

  // "-o -" means standard output; FILE itself is a file whatever its name.
  const std::string target = req.out.value_or(req.file);
  TSaveResult saved;
  if (req.out == "-" ? !WriteToStdout(jg, out) : !WriteToFile(target, jg, saved)) {
    err << "vorn-cli: " << target << ": cannot be written" << SaveFailureMessage(saved) << '\n';
    return kExitError;
  }
  if (report.blocksLeftOut > 0)
    err << "vorn-cli: warning: " << report.blocksLeftOut << " block reference"
        << (report.blocksLeftOut == 1 ? " is" : "s are") << " left out of the output\n";
  return kExitOk;
}

}  // namespace

int RunRequest(const Request& req, TJGdata& jg, std::ostream& out, std::ostream& err) {
  if (!LoadModel(req.file, jg, err)) return kExitError;

  switch (req.command) {
    case Command::List:
      PrintItems(out, ListTexts(jg));
      return kExitOk;
    case Command::Preview:
      return Preview(jg, req, out, err);
    case Command::Convert:
      return Convert(jg, req, out, err);
    case Command::Dump:
      out << ModelJson(jg);
      return kExitOk;
  }
  return kExitError;
}

}  // namespace vorn::cli
