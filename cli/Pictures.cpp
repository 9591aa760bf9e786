/*
 * Turns a loaded drawing into an SVG picture, or compares it with a second one and prints the
 * differences as tab-separated lines or JSON. Both commands send their picture through one writer,
 * which takes a function that draws into a sink, so the same drawing code serves standard output
 * and a file. The comparison is printed before its picture is written, and the exit code tells
 * equal drawings, differing drawings and errors apart.
 */
#include "Pictures.h"

#include <vorn/Diff.h>
#include <vorn/Entities.h>
#include <vorn/ModelJson.h>
#include <vorn/Render.h>
#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InputFile.h"
#include "Programs.h"

namespace vorn::cli {

namespace {

// The picture, which draw hands piece by piece to its sink, to standard output ("-o -" too) or
// to the file -o names.
int WritePicture(const std::function<bool(const programs::ByteSink&)>& draw,
                 const std::string& target, std::ostream& out, std::ostream& err) {
  if (target == "-") {
    // A failed write leaves out failed, which RunCli reports.
    draw([&out](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      return static_cast<bool>(out);
    });
    return kExitOk;
  }
  // A target that is not valid UTF-8 makes no path: nothing is written, and the failure is
  // reported the same way as one from the save itself.
  TSaveResult saved;
  const auto path = FromUtf8(target);
  if (!path) {
    saved.failure = TSaveFailure::Other;
  } else {
    saved = programs::WriteBytes(*path, draw);
  }
  if (saved.failure == TSaveFailure::None) return kExitOk;
  err << "vorn-cli: " << target << ": " << SaveFailureText(saved) << '\n';
  return kExitError;
}

// Text that is not valid UTF-8 becomes an empty JSON string, so the output stays well formed.
std::string Json(std::string_view utf8) {
  return JsonString(FromUtf8(utf8).value_or(u""));
}

// A negative position means the entry has no place in that drawing; the "-" keeps the columns
// aligned for a reader that splits at tabs.
std::string Position(int pos) {
  return pos < 0 ? "-" : std::to_string(pos);
}

// Indexed by the value of TDiffChange, so the order here must follow that enum.
constexpr const char* kChangeNames[] = {"removed", "added", "changed"};

void PrintText(const TDiff& diff, std::ostream& out) {
  for (const TDiffEntry& d : diff.entries) {
    const std::string head = std::string(kChangeNames[static_cast<int>(d.change)]) + '\t' +
                             Position(d.posA) + '\t' + Position(d.posB) + '\t' +
                             std::string(KindName(d.kind));
    // An entry without field changes still gets one line, of four columns; otherwise the four are
    // repeated before each field's name, old value and new value, seven in all.
    if (d.fields.empty()) out << head << '\n';
    for (const TFieldChange& f : d.fields)
      out << head << '\t' << f.field << '\t' << f.before.value_or("") << '\t'
          << f.after.value_or("") << '\n';
  }
}

void PrintJson(const TDiff& diff, std::ostream& out) {
  const auto value = [](const std::optional<std::string>& v) {
    return v ? Json(*v) : std::string("null");
  };
  out << '[';
  for (std::size_t k = 0; k < diff.entries.size(); ++k) {
    const TDiffEntry& d = diff.entries[k];
    // The separator goes before each entry, so no comma trails the last; without entries the
    // output is "[", a line end and "]".
    out << (k == 0 ? "\n" : ",\n") << "{\"change\":\"" << kChangeNames[static_cast<int>(d.change)]
        << '"';
    // Unlike the text form, JSON leaves out the key of a missing position.
    if (d.posA >= 0) out << ",\"a\":" << d.posA;
    if (d.posB >= 0) out << ",\"b\":" << d.posB;
    out << ",\"kind\":" << Json(KindName(d.kind));
    if (d.change == TDiffChange::Changed) {
      out << ",\"fields\":[";
      for (std::size_t f = 0; f < d.fields.size(); ++f)
        out << (f == 0 ? "" : ",") << "{\"field\":" << Json(d.fields[f].field)
            << ",\"before\":" << value(d.fields[f].before)
            << ",\"after\":" << value(d.fields[f].after) << '}';
      out << ']';
    }
    out << '}';
  }
  out << "\n]\n";
}

}  // namespace

int RenderFile(const TJGdata& jg, const Request& req, std::ostream& out, std::ostream& err) {
  TRenderOptions options = req.picture;
  if (req.selection == Selection::Listed) {
    const std::size_t count = ReadingOrder(jg).size();
    std::string outside;
    // Entries count from 0 here, as the last argument says, so with 3 entries "2" is the last and
    // "3" is refused.
    const auto flags = SelectionFlags(req.listed, count, outside, 0);
    if (!flags) {
      err << "vorn-cli: --select: entry " << outside << " does not exist; the file has " << count
          << (count == 1 ? " entry" : " entries") << ", numbered from 0\n";
      return kExitError;
    }
    // Going through flags gives each entry once and in ascending order, however the list was
    // typed: "3,1-3" adds 1, 2, 3.
    for (std::size_t k = 0; k < flags->size(); ++k)
      if ((*flags)[k]) options.highlighted.push_back(static_cast<int>(k));
  }
  return WritePicture([&](const programs::ByteSink& sink) { return RenderSvg(jg, options, sink); },
                      req.out.value_or("-"), out, err);
}

int DiffFiles(const TJGdata& a, const Request& req, std::ostream& out, std::ostream& err) {
  const auto b = std::make_unique<TJGdata>();
  TReadReport read;
  if (!LoadModel(req.fileB, *b, read, err)) return kExitError;
  WarnOfRead(req.fileB, read, err);
  const TDiff diff = Diff(a, *b);
  if (req.json) {
    PrintJson(diff, out);
  } else {
    PrintText(diff, out);
  }
  const auto picture = [&](const programs::ByteSink& sink) {
    return sink(RenderDiffSvg(a, *b, diff, req.picture));
  };
  // By now the differences are printed, and a picture that cannot be written turns the result into
  // an error even when the drawings are the same. With "-" the picture follows them on standard
  // output.
  if (req.out && WritePicture(picture, *req.out, out, err) != kExitOk) return kExitError;
  return diff.Same() ? kExitOk : kExitRefused;
}

}  // namespace vorn::cli
