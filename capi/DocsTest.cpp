// docs/c-api.md held to vorn.h: every call of the header stands in a table of calls of the
// guide with the header's parameter names (the model handle may be called m), every numeric
// constant in a table of codes with the header's value, and every struct in a table of its
// fields, in the header's order. The offsets and sizes the tables give are written out as C
// static assertions, which the test c_api_docs_layout compiles against the header.
//
// Usage: vorn_c_docs_test VORN_H C_API_MD OUT.c OUT.txt
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

int failures = 0;

void Failed(const std::string& what) {
  ++failures;
  std::fprintf(stderr, "docs/c-api.md and vorn.h differ: %s\n", what.c_str());
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  const auto last = s.find_last_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& s, char at) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, at);) parts.push_back(Trim(part));
  return parts;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return "(" + text + ")";
}

// The name a declaration declares: its last identifier, without an array's bounds.
std::string DeclaredName(std::string decl) {
  decl = std::regex_replace(decl, std::regex(R"(\[[^\]]*\])"), "");
  std::smatch m;
  return std::regex_search(decl, m, std::regex(R"((\w+)\s*$)")) ? m[1].str() : std::string();
}

// The parameter names of a parameter list; none for "void".
std::vector<std::string> ParameterNames(const std::string& list) {
  std::vector<std::string> names;
  if (Trim(list) == "void" || Trim(list).empty()) return names;
  for (const std::string& p : Split(list, ',')) names.push_back(DeclaredName(p));
  return names;
}

struct Header {
  std::map<std::string, std::vector<std::string>> calls;    // name: its parameter names
  std::map<std::string, long> codes;                        // numeric constants
  std::map<std::string, std::vector<std::string>> structs;  // name: its members in order
};

// The text without its comments, each replaced by a blank. Regular expressions only ever see
// short pieces of it: the standard library's recurse as deep as the text they match is long.
std::string WithoutComments(const std::string& text) {
  std::string code;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find("/*", at);
    code += text.substr(at, open - at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("*/", open + 2);
    code += ' ';
    at = close == std::string::npos ? text.size() : close + 2;
  }
  return code;
}

Header ReadHeader(const std::string& text) {
  Header h;
  const std::string code = WithoutComments(text);
  const std::regex call(R"(VORN_API\s[^(]*?\(?\b(vorn_\w+)\)?\s*\(([^;]*)\)\s*$)");
  const std::regex define(R"(^#define\s+(VORN_[A-Z0-9_]+)\s+(-?\d+)\s*$)");
  for (const std::string& statement : Split(code, ';')) {
    std::smatch m;
    if (std::regex_search(statement, m, call)) h.calls[m[1]] = ParameterNames(m[2]);
  }
  for (const std::string& line : Split(code, '\n')) {
    std::smatch m;
    if (std::regex_match(line, m, define)) h.codes[m[1]] = std::stol(m[2]);
  }
  const std::string open = "typedef struct ";
  for (std::size_t at = code.find(open); at != std::string::npos; at = code.find(open, at + 1)) {
    const std::size_t brace = code.find('{', at), end = code.find('}', brace);
    if (brace == std::string::npos || end == std::string::npos) break;
    if (code.find(';', at) < brace) continue;  // a declaration alone: "typedef struct x x;"
    std::vector<std::string>& members =
        h.structs[Trim(code.substr(at + open.size(), brace - at - open.size()))];
    for (const std::string& decl : Split(code.substr(brace + 1, end - brace - 1), ';')) {
      // "double a, b, c": the first declarator after the type, the others alone.
      if (!decl.empty())
        for (const std::string& d : Split(decl, ',')) members.push_back(DeclaredName(d));
    }
  }
  return h;
}

struct Doc {
  std::map<std::string, std::vector<std::string>> calls;
  std::map<std::string, long> codes;
  struct Field {
    std::string name;
    long offset;
  };
  struct Struct {
    std::vector<Field> fields;
    long size = -1;  // -1: not given
  };
  std::map<std::string, Struct> structs;
};

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells = Split(row, '|');
  if (!cells.empty()) cells.erase(cells.begin());  // before the first bar
  return cells;
}

// The backticked items of a cell.
std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> items;
  const std::regex quoted("`([^`]*)`");
  for (std::sregex_iterator i(cell.begin(), cell.end(), quoted), end; i != end; ++i)
    items.push_back((*i)[1]);
  return items;
}

Doc ReadDoc(const std::string& text) {
  Doc d;
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> all;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }();
  const std::regex callCell(R"(^(?:[\w ]*\*?\s*)?(vorn_\w+)\((.*)\)$)");
  const std::regex constant("^`(VORN_[A-Z0-9_]+)`$");
  const std::regex number(R"(^-?\d+$)");
  const std::regex named(R"(`(vorn_\w+)` \((\d+ bytes)?)");
  std::string table;  // the struct whose field table is being read, if any
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (!line.starts_with("|")) {
      table.clear();
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    if (cells.empty() || cells[0].starts_with("---")) continue;
    if (cells[0] == "offset") {
      // The struct is the one named last before the table, "`vorn_x` (N bytes".
      for (std::size_t back = k; back-- > 0 && table.empty();) {
        const std::string& before = lines[back];
        std::string last;
        for (std::sregex_iterator i(before.begin(), before.end(), named), end; i != end; ++i) {
          last = (*i)[1];
          if ((*i)[2].matched) d.structs[last].size = std::stol((*i)[2]);
        }
        table = last;
      }
      continue;
    }
    if (!table.empty()) {
      const std::vector<std::string> offsets = Split(cells[0], ',');
      const std::vector<std::string> names = Quoted(cells.size() > 1 ? cells[1] : "");
      if (offsets.size() != names.size()) Failed(table + ": the row " + line);
      for (std::size_t n = 0; n < offsets.size() && n < names.size(); ++n)
        d.structs[table].fields.push_back({DeclaredName(names[n]), std::stol(offsets[n])});
      continue;
    }
    for (const std::string& item : Quoted(cells[0])) {
      std::smatch m;
      if (!std::regex_match(item, m, callCell)) continue;
      std::vector<std::string> params = ParameterNames(m[2]);
      for (std::string& p : params)
        if (p == "m") p = "model";
      d.calls[m[1]] = params;
    }
    std::string code;
    std::string value;
    for (const std::string& cell : cells) {
      std::smatch m;
      if (std::regex_match(cell, m, constant)) code = m[1];
      if (std::regex_match(cell, number)) value = cell;
    }
    if (!code.empty() && !value.empty()) d.codes[code] = std::stol(value);
  }
  return d;
}

void Compare(const Header& h, const Doc& d) {
  for (const auto& [name, params] : h.calls) {
    const auto it = d.calls.find(name);
    if (it == d.calls.end()) {
      Failed("the call " + name + " is in no table of calls");
    } else if (it->second != params) {
      Failed("the call " + name + Joined(it->second) + " is " + name + Joined(params));
    }
  }
  for (const auto& [name, params] : d.calls)
    if (!h.calls.contains(name)) Failed("the call " + name + " is not declared");
  for (const auto& [name, value] : h.codes) {
    const auto it = d.codes.find(name);
    if (it == d.codes.end()) {
      Failed(name + " is in no table of codes");
    } else if (it->second != value) {
      Failed(name + " is " + std::to_string(value) + ", not " + std::to_string(it->second));
    }
  }
  for (const auto& [name, value] : d.codes)
    if (!h.codes.contains(name)) Failed(name + " is not defined");
  for (const auto& [name, members] : h.structs) {
    const auto it = d.structs.find(name);
    std::vector<std::string> fields;
    if (it != d.structs.end())
      for (const Doc::Field& f : it->second.fields) fields.push_back(f.name);
    if (it == d.structs.end() || fields.empty()) {
      Failed("the struct " + name + " has no table of fields");
    } else if (fields != members) {
      Failed("the struct " + name + " has the fields " + Joined(members) + ", not " +
             Joined(fields));
    }
  }
  for (const auto& [name, s] : d.structs)
    if (!h.structs.contains(name)) Failed("the struct " + name + " is not declared");
}

// The offsets and sizes of the tables as assertions; the tables give them for 64-bit machines.
std::string Layout(const Doc& d) {
  std::string c =
      "/* The layout docs/c-api.md gives; generated by vorn_c_docs_test. */\n"
      "#include <stddef.h>\n#include <stdint.h>\n\n#include \"vorn.h\"\n\n"
      "#if UINTPTR_MAX == UINT64_MAX\n";
  for (const auto& [name, s] : d.structs) {
    for (const Doc::Field& f : s.fields)
      c += "_Static_assert(offsetof(" + name + ", " + f.name + ") == " + std::to_string(f.offset) +
           ", \"" + name + "." + f.name + " at " + std::to_string(f.offset) + "\");\n";
    if (s.size >= 0)
      c += "_Static_assert(sizeof(" + name + ") == " + std::to_string(s.size) + ", \"" + name +
           " of " + std::to_string(s.size) + " bytes\");\n";
  }
  return c + "#endif\n";
}

// The same offsets and sizes as a listing for the bindings' tests, which hold their own
// declarations of the structs to it: "vorn_attr 28" for a size, "vorn_attr.flags 24" for an
// offset, one to a line.
std::string Listing(const Doc& d) {
  std::string text;
  for (const auto& [name, s] : d.structs) {
    if (s.size >= 0) text += name + " " + std::to_string(s.size) + "\n";
    for (const Doc::Field& f : s.fields)
      text += name + "." + f.name + " " + std::to_string(f.offset) + "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: vorn_c_docs_test VORN_H C_API_MD OUT.c OUT.txt\n");
    return 2;
  }
  const Header h = ReadHeader(ReadFile(argv[1]));
  const Doc d = ReadDoc(ReadFile(argv[2]));
  if (h.calls.size() < 100 || h.codes.empty() || h.structs.empty()) Failed("vorn.h was not read");
  Compare(h, d);
  std::ofstream(argv[3], std::ios::binary) << Layout(d);
  std::ofstream(argv[4], std::ios::binary) << Listing(d);
  if (failures > 0) std::fprintf(stderr, "%d differences\n", failures);
  return failures > 0 ? 1 : 0;
}
