// The command line of vorn-cli, read with CLI11.
#include "Arguments.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "MatrixArgument.h"
#include "Version.h"

namespace vorn::cli {

namespace {

// Shared by preview and convert, whose items count from 1; render spells out its own help because
// its entries count from 0.
constexpr const char* kSelectHelp =
    "select the items of LIST, numbered as \"list\" prints them: "
    "N or A-B, separated by commas (e.g. 1,3-5)";

// CLI11 keeps a reference to req.file and fills it during the parse, so req must outlive the
// parse. Every subcommand that calls this binds the same field, which is harmless because only one
// subcommand runs.
void AddFile(CLI::App& sub, Request& req) {
  sub.add_option("FILE", req.file, "the exchange file, read as the window reads JWC_TEMP.TXT")
      ->required();
}

// At most one of the given selection options.
void MutuallyExclusive(std::initializer_list<CLI::Option*> options) {
  // Visits each pair in both orders. The a != b test is needed because CLI11 throws when an option
  // is told to exclude itself.
  for (CLI::Option* a : options)
    for (CLI::Option* b : options)
      if (a != b) a->excludes(b);
}

// --drop-blocks and -o, of a command that writes the file back; returns -o.
CLI::Option* AddWriteOptions(CLI::App& sub, Request& req, std::string& outPath) {
  // The help text takes the subcommand's own name, so convert and transform each say that they
  // refuse.
  sub.add_flag("--drop-blocks", req.dropBlocks)
      ->description(
          "write the file without its block references, which cannot be written back: the "
          "host then deletes them from the drawing (without this, " +
          sub.get_name() + " refuses)");
  // The caller needs the returned option: its count tells whether -o was given, which outPath
  // alone does not show.
  return sub
      .add_option("-o", outPath, "write to OUT instead of FILE; \"-\" writes to standard output")
      ->type_name("OUT");
}

// Bounds each side of the picture separately, and is quoted in the --size error message so that
// check and message agree.
constexpr int kMaxPixels = 100000;

// "W,H": two whole numbers from 1 to kMaxPixels.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  // Splits at the first comma only. In "800,600,1" the second part is "600,1", where the number
  // ends before the text does, so the whole is refused.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  int w = 0, h = 0;
  // from_chars skips no leading spaces and takes no plus sign, and it reports an error on empty
  // text or overflow. Comparing end with the end of the text refuses trailing characters, as in
  // "600px".
  const auto whole = [](std::string_view s, int& v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && v >= 1 && v <= kMaxPixels;
  };
  if (!whole(text.substr(0, comma), w) || !whole(text.substr(comma + 1), h)) return std::nullopt;
  return std::pair{w, h};
}

// CLI11 fixes this signature, hence the unnamed app parameter; app.exit() prints the returned text
// to err.
std::string Failure(const CLI::App*, const CLI::Error& e) {
  return std::string("vorn-cli: ") + e.what() + "\nRun with --help for more information.\n";
}

}  // namespace

std::variant<Request, int> ParseArguments(const std::vector<std::string>& args, std::ostream& out,
                                          std::ostream& err) {
  Request req;
  // list and outPath are bound to options of several subcommands. That works because one run
  // parses exactly one subcommand, so only one option can fill each.
  std::string list;
  std::string outPath;

  CLI::App app{"Converts the 2.5D texts of an exchange file from metres to millimetres.",
               "vorn-cli"};
  app.set_version_flag("--version", "vorn-cli " VORN_VERSION_TEXT);
  // Exactly one subcommand must be given; the chain of parsed() tests below relies on it.
  app.require_subcommand(1);
  app.failure_message(Failure);

  CLI::App* listCmd = app.add_subcommand("list", "Print the 2.5D texts: number, TAB, content.");
  AddFile(*listCmd, req);

  CLI::App* previewCmd = app.add_subcommand(
      "preview", "Print what each 2.5D text becomes with the selection (none by default).");
  AddFile(*previewCmd, req);
  // The flag is bound to no variable; its count is read after the parse.
  CLI::Option* previewAll = previewCmd->add_flag("--all")->description("select every 2.5D text");
  CLI::Option* previewSelect =
      previewCmd->add_option("--select", list, kSelectHelp)->type_name("LIST");
  MutuallyExclusive({previewAll, previewSelect});

  CLI::App* convertCmd = app.add_subcommand(
      "convert", "Convert the selected 2.5D texts and write the file as the window's OK does.");
  AddFile(*convertCmd, req);
  CLI::Option* convertAll = convertCmd->add_flag("--all")->description("select every 2.5D text");
  CLI::Option* convertSelect =
      convertCmd->add_option("--select", list, kSelectHelp)->type_name("LIST");
  CLI::Option* convertNone =
      convertCmd->add_flag("--none")->description("convert nothing and write every entity back");
  MutuallyExclusive({convertAll, convertSelect, convertNone});
  CLI::Option* convertOutput = AddWriteOptions(*convertCmd, req, outPath);

  CLI::App* transformCmd = app.add_subcommand(
      "transform", "Move, turn, scale or mirror every entity and write the file as convert does.");
  AddFile(*transformCmd, req);
  const std::span<const MapOption> mapOptions = MapOptions();
  // Sized in full before the options are added: each option keeps a reference to its string, so
  // growing the vector later would leave those references dangling.
  std::vector<std::string> mapTexts(mapOptions.size());
  // Runs parallel to mapOptions and mapTexts: index k means the same map option in all three.
  std::vector<CLI::Option*> mapGiven;
  CLI::Option_group* maps = transformCmd->add_option_group("map", "the map every entity follows");
  for (std::size_t k = 0; k < mapOptions.size(); ++k)
    mapGiven.push_back(maps->add_option(mapOptions[k].name, mapTexts[k], mapOptions[k].help)
                           ->type_name(mapOptions[k].numbers));
  // Exactly one map option must be given, so transform never runs without a map and no second map
  // can overwrite the first.
  maps->require_option(1);
  CLI::Option* transformOutput = AddWriteOptions(*transformCmd, req, outPath);

  CLI::App* dumpCmd = app.add_subcommand("dump", "Print the whole model as one JSON object.");
  AddFile(*dumpCmd, req);

  CLI::App* renderCmd =
      app.add_subcommand("render", "Write the drawing as an SVG picture, y up, in its own units.");
  AddFile(*renderCmd, req);
  CLI::Option* renderSelect =
      renderCmd
          ->add_option("--select", list,
                       "highlight the entries of LIST, numbered from 0 in reading order as "
                       "\"check\" and \"diff\" print them: N or A-B, separated by commas")
          ->type_name("LIST");
  CLI::Option* renderOutput =
      renderCmd->add_option("-o", outPath, "write the picture to OUT instead of standard output")
          ->type_name("OUT.svg");
  // An empty size means that --size was not given, and the width and height already in req.picture
  // then stay. Both strings are shared by render and diff.
  std::string size, background = "white";
  const auto addPictureOptions = [&](CLI::App& sub) {
    sub.add_option("--size", size, "the picture's width and height in pixels (default 800,600)")
        ->type_name("W,H");
    // IsMember refuses any other word during the parse, so the later comparison with "black" has
    // only two cases to tell apart.
    sub.add_option("--background", background, "the picture's background (default white)")
        ->check(CLI::IsMember({"white", "black"}))
        ->type_name("white|black");
  };
  addPictureOptions(*renderCmd);

  CLI::App* diffCmd =
      app.add_subcommand("diff", "Print what changed from drawing A to drawing B, entry by entry.");
  diffCmd->add_option("A", req.file, "the first exchange file")->required();
  diffCmd->add_option("B", req.fileB, "the second exchange file")->required();
  diffCmd->add_flag("--json", req.json, "print the changes as one JSON array");
  CLI::Option* diffOutput =
      diffCmd
          ->add_option("-o", outPath,
                       "also write a picture of the change to OUT: unchanged entries grey, "
                       "removed red, added green")
          ->type_name("DIFF.svg");
  addPictureOptions(*diffCmd);

  CLI::App* checkCmd = app.add_subcommand(
      "check", "Print what a write-back of the file would lose or change, entry by entry.");
  AddFile(*checkCmd, req);
  checkCmd->add_flag("--json", req.json, "print the findings as one JSON array");

  // CLI11's parse() of a vector expects it reversed: it takes the next argument from the back
  // of the vector, which is cheap to remove, and leaves what it did not use there.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // Help and version are successes written to standard output.
    return app.exit(e, out, err) == 0 ? kExitOk : kExitError;
  }

  // These point at the options of the subcommand that was parsed and stay null where it has none,
  // so the selection is evaluated once, at the end, for all commands.
  CLI::Option* all = nullptr;
  CLI::Option* select = nullptr;
  if (listCmd->parsed()) {
    req.command = Command::List;
  } else if (previewCmd->parsed()) {
    req.command = Command::Preview;
    all = previewAll;
    select = previewSelect;
  } else if (convertCmd->parsed()) {
    req.command = Command::Convert;
    all = convertAll;
    select = convertSelect;
    if (convertNone->count() > 0) req.selection = Selection::None;
    // req.out stays unset without -o, and the write-back then goes to FILE.
    if (convertOutput->count() > 0) req.out = outPath;
  } else if (transformCmd->parsed()) {
    req.command = Command::Transform;
    if (transformOutput->count() > 0) req.out = outPath;
    // The option group lets exactly one option through, so this loop sets req.matrix once.
    // ParseMap returns either the matrix or a string saying why the numbers are refused.
    for (std::size_t k = 0; k < mapOptions.size(); ++k) {
      if (mapGiven[k]->count() == 0) continue;
      auto map = ParseMap(mapOptions[k], mapTexts[k]);
      if (const auto* why = std::get_if<std::string>(&map)) {
        err << "vorn-cli: " << mapOptions[k].name << ": " << *why << '\n';
        return kExitError;
      }
      req.matrix = std::get<TMatrix>(map);
    }
  } else if (checkCmd->parsed()) {
    req.command = Command::Check;
  } else if (renderCmd->parsed() || diffCmd->parsed()) {
    req.command = renderCmd->parsed() ? Command::Render : Command::Diff;
    if ((renderCmd->parsed() ? renderOutput : diffOutput)->count() > 0) req.out = outPath;
    // For diff this is harmless: renderSelect was not parsed, so its count is 0 and no selection
    // is set.
    select = renderSelect;
    if (!size.empty()) {
      // The size is checked here, after CLI11 is done, so a bad one prints its own message:
      // "800,600" gives width 800 and height 600, while "0,600" ends the run with kExitError.
      const auto pixels = ParseSize(size);
      if (!pixels) {
        err << "vorn-cli: --size: \"" << size << "\" is not W,H: two whole numbers from 1 to "
            << kMaxPixels << '\n';
        return kExitError;
      }
      req.picture.width = pixels->first;
      req.picture.height = pixels->second;
    }
    req.picture.background = background == "black" ? TBackground::Black : TBackground::White;
  } else {
    // Only dump is left, since a parse without a subcommand has already failed.
    req.command = Command::Dump;
  }
  // At most one of --all, --select and --none can be present, so none of these assignments
  // overrides another. With none given, req.selection keeps its initial value.
  if (all != nullptr && all->count() > 0) req.selection = Selection::All;
  if (select != nullptr && select->count() > 0) {
    // Only the form of the list is checked here, as the file has not been read yet; for preview
    // and convert, SelectedFlags later refuses items the file does not have.
    SelectionParse parsed = ParseSelectionList(list);
    if (!parsed.ok) {
      err << "vorn-cli: --select: " << parsed.error << " in \"" << list << "\"\n";
      return kExitError;
    }
    req.selection = Selection::Listed;
    req.listed = std::move(parsed.ranges);
  }
  return req;
}

}  // namespace vorn::cli
