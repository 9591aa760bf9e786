/*
 * Merges two sources of findings, the losses of each entry and the values that change, into one
 * list in reading order, then prints it as tab-separated lines or JSON. Findings builds the whole
 * list before CheckFile prints anything, and the model is only read. The exit code also depends on
 * the read report, whose findings are not printed here.
 */
#include "Check.h"

#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Losses.h>
#include <vorn/ModelJson.h>
#include <vorn/Utf8.h>

#include <optional>
#include <string>
#include <vector>

namespace vorn::cli {

namespace {

// One finding: an entry left out or losing characters (no field), or a value that changes.
struct Finding {
  int pos;
  int kind;
  std::string rule;
  // An empty field marks a loss; both output forms then leave out before and after too.
  std::string field, before, after;
};

// Every finding of a write-back of jg, in reading order; at one entry its loss comes first.
std::vector<Finding> Findings(const TJGdata& jg) {
  std::vector<Finding> found;
  std::vector<TChangeAt> changes;
  // The merge below needs the changes in ascending pos.
  ForEachChange(jg, TPolylines::InPlace, [&](const TChangeAt& c) { changes.push_back(c); });
  std::size_t next = 0;
  const auto order = ReadingOrder(jg);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int pos = static_cast<int>(i);
    const TEntNo e = order[i];
    if (const std::optional<TLeftOut> rule = LeftOutRule(jg, e)) {
      found.push_back({pos, e.yn, std::string(LeftOutName(*rule)), {}, {}, {}});
    } else if (!TextsHeldBy(jg, e)) {
      found.push_back({pos, e.yn, "TextNotHeld", {}, {}, {}});
    }
    // next never moves back: with changes at 2, 2 and 5, entry 2 takes two and the third waits for
    // entry 5.
    for (; next < changes.size() && changes[next].pos == pos; ++next) {
      const TChangeAt& c = changes[next];
      found.push_back({pos, c.kind, std::string(ChangeName(c.rule)), c.field, c.before, c.after});
    }
  }
  return found;
}

}  // namespace

int CheckFile(const TJGdata& jg, const Request& req, const TReadReport& read, std::ostream& out) {
  const std::vector<Finding> found = Findings(jg);
  if (req.json) {
    const auto text = [](std::string_view utf8) {
      // Text that is not valid UTF-8 becomes an empty JSON string.
      return JsonString(FromUtf8(utf8).value_or(u""));
    };
    out << '[';
    for (std::size_t k = 0; k < found.size(); ++k) {
      const Finding& f = found[k];
      out << (k == 0 ? "\n" : ",\n") << "{\"pos\":" << f.pos
          << ",\"kind\":" << text(KindName(f.kind)) << ",\"rule\":" << text(f.rule);
      if (!f.field.empty())
        out << ",\"field\":" << text(f.field) << ",\"before\":" << text(f.before)
            << ",\"after\":" << text(f.after);
      out << '}';
    }
    out << "\n]\n";
  } else {
    for (const Finding& f : found) {
      out << f.pos << '\t' << KindName(f.kind) << '\t' << f.rule;
      if (!f.field.empty()) out << '\t' << f.field << '\t' << f.before << '\t' << f.after;
      out << '\n';
    }
  }
  // A file without findings is still refused when its read was cut short or met bad numbers.
  const bool readFindings = read.nulLine > 0 || read.badNumbers > 0;
  return found.empty() && !readFindings ? kExitOk : kExitRefused;
}

}  // namespace vorn::cli
