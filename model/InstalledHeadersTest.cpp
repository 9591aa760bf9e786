// The installed headers (include/vorn, installed as they stand) hold what tool authors use and
// nothing of the library's own work: how the writer builds its lines, whether it keeps them,
// how work is cut into pieces and how the output lines are stored live in headers that are not
// installed. Otherwise every change of that work would change the interface tool authors
// compile against. The tests read the headers as text: their members are held to the lists
// below, which are the interface of the model, and what the library keeps of its own is
// reached only through types the headers name and never define.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// The folder of the installed headers as the program sees it; under Wine the Unix tree is
// drive Z:.
fs::path HeadersFolder() {
#ifdef _WIN32
  return fs::path(std::string("Z:") + VORN_PUBLIC_HEADERS);
#else
  return fs::path(VORN_PUBLIC_HEADERS);
#endif
}

bool Word(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The tokens of a header without its comments, literals and preprocessor lines: words (names,
// keywords, numbers) whole, "::" as one token, a literal as "\"\"", any other character alone.
// A group in parentheses or brackets becomes the one token "()" or "[]": what a declaration
// names stands outside them.
std::vector<std::string> Tokens(std::string_view s) {
  std::vector<std::string> out;
  std::vector<std::size_t> open;  // tokens of the open groups
  bool lineStart = true;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      ++i;
    } else if (lineStart && c == '#') {
      while (i < s.size() && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
    } else if (s.substr(i, 2) == "//") {
      i = std::min(s.find('\n', i), s.size());
    } else if (s.substr(i, 2) == "/*") {
      i = s.find("*/", i) + 2;
    } else if (c == '"' || c == '\'') {
      if (!out.empty() &&
          (out.back() == "u" || out.back() == "u8" || out.back() == "U" || out.back() == "L"))
        out.pop_back();  // the prefix of the literal
      for (++i; i < s.size() && s[i] != c; ++i) i += s[i] == '\\' ? 1 : 0;
      ++i;
      out.emplace_back("\"\"");
      lineStart = false;
    } else {
      lineStart = false;
      std::size_t n = 1;
      if (Word(c)) {
        while (i + n < s.size() && Word(s[i + n])) ++n;
      } else if (s.substr(i, 2) == "::") {
        n = 2;
      }
      const std::string token(s.substr(i, n));
      i += n;
      if (token == "(" || token == "[") {
        open.push_back(out.size());
        out.push_back(token == "(" ? "()" : "[]");
      } else if ((token == ")" || token == "]") && !open.empty()) {
        out.resize(open.back() + 1);  // the group's tokens go; its one token stays
        open.pop_back();
      } else {
        out.push_back(token);
      }
    }
  }
  return out;
}

std::vector<std::string> HeaderTokens(const fs::path& header) {
  std::ifstream in(header, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return Tokens(text.str());
}

bool Name(const std::string& token) {
  return !token.empty() && Word(token[0]) &&
         std::isdigit(static_cast<unsigned char>(token[0])) == 0;
}

// Where the brace at open closes.
std::size_t Closing(const std::vector<std::string>& t, std::size_t open) {
  int depth = 0;
  for (std::size_t k = open; k < t.size(); ++k) {
    if (t[k] == "{") ++depth;
    if (t[k] == "}" && --depth == 0) return k;
  }
  return t.size();
}

bool TypeKey(const std::string& token) {
  return token == "struct" || token == "class" || token == "union" || token == "enum";
}

// The names one member declaration of a class declares: the name of each data member and of
// a function, operators as "operator==", a destructor with its "~", a friend as
// "friend:Name", a member type by its name. A function is told by parentheses that are not
// inside template arguments and come before any initializer.
struct Declared {
  std::vector<std::string> names;
  bool function = false;
};
Declared Declares(std::vector<std::string> d) {
  Declared out;
  if (!d.empty() && d[0] == "template") {
    int angle = 0;
    std::size_t k = 1;
    do {
      angle += d[k] == "<" ? 1 : d[k] == ">" ? -1 : 0;
    } while (++k < d.size() && angle > 0);
    d.erase(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(k));
  }
  std::string prefix;
  if (!d.empty() && d[0] == "friend") {
    prefix = "friend:";
    d.erase(d.begin());
  }
  if (d.empty() || d[0] == "static_assert") return out;
  if (d[0] == "using") {
    out.names.push_back(d.size() > 2 && d[2] == "=" ? d[1] : d.back());
    return out;
  }
  if (TypeKey(d[0]) && d.size() > 1) {
    out.names.push_back(prefix + (d[1] == "class" || d[1] == "struct" ? d[2] : d[1]));
    return out;
  }
  const auto op = std::find(d.begin(), d.end(), "operator");
  if (op != d.end()) {
    std::string name = "operator";
    for (auto k = op + 1; k != d.end() && (*k != "()" || k == op + 1); ++k) {
      name += Name(*k) ? " " + *k : *k;
      if (*k == "()") break;
    }
    out.names.push_back(prefix + name);
    out.function = true;
    return out;
  }
  int angle = 0;
  for (std::size_t k = 0; k < d.size(); ++k) {
    if (d[k] == "<") ++angle;
    if (d[k] == ">") --angle;
    if (angle != 0) continue;
    if (d[k] == "=" || d[k] == "{}") break;
    if (d[k] == "()" && k > 0) {
      out.names.push_back(prefix + (k > 1 && d[k - 2] == "~" ? "~" : "") + d[k - 1]);
      out.function = true;
      return out;
    }
  }
  // Data members, one or more declarators: each name stands before its initializer, its
  // brackets or the comma that ends it; an initializer runs to a comma outside its groups.
  angle = 0;
  std::string last;
  bool inInitializer = false;
  for (std::size_t k = 0; k <= d.size(); ++k) {
    const std::string token = k < d.size() ? d[k] : ",";
    if (inInitializer) {
      if (token == ",") inInitializer = false;
      continue;
    }
    if (token == "<") ++angle;
    if (token == ">") --angle;
    if (angle > 0) continue;
    if (token == "=" || token == "{}" || token == "[]" || token == ",") {
      if (!last.empty()) out.names.push_back(prefix + last);
      last.clear();
      inInitializer = token == "=" || token == "{}";
    } else if (Name(token) && token != "const") {
      last = token;
    }
  }
  return out;
}

struct Members {
  std::set<std::string> visible;  // public members
  std::set<std::string> hidden;   // private and protected ones
};

// The members of the class or struct called name that the tokens define; nothing when they
// define none.
std::optional<Members> MembersOf(const std::vector<std::string>& t, std::string_view name) {
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if ((t[i] != "class" && t[i] != "struct") || t[i + 1] != name) continue;
    std::size_t k = i + 2;
    while (k < t.size() && t[k] != "{" && t[k] != ";") ++k;
    if (k == t.size() || t[k] == ";") continue;  // declared here, defined elsewhere
    Members m;
    bool visible = t[i] == "struct";
    std::vector<std::string> d;
    const auto finish = [&] {
      for (const std::string& n : Declares(d).names) (visible ? m.visible : m.hidden).insert(n);
      d.clear();
    };
    const std::size_t end = Closing(t, k);
    for (++k; k < end; ++k) {
      const std::string& s = t[k];
      if (d.empty() && (s == "public" || s == "private" || s == "protected") && t[k + 1] == ":") {
        visible = s == "public";
        ++k;
      } else if (s == ";") {
        finish();
      } else if (s == "{") {
        const std::size_t close = Closing(t, k);
        if (Declares(d).function) {
          finish();  // a body: the declaration is complete
        } else if (d.empty() || !TypeKey(d[0] == "friend" && d.size() > 1 ? d[1] : d[0])) {
          d.emplace_back("{}");  // an initializer
        }
        k = close;
      } else {
        d.push_back(s);
      }
    }
    return m;
  }
  return std::nullopt;
}

std::set<std::string> Split(std::string_view names) {
  std::istringstream in{std::string(names)};
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::vector<fs::path> InstalledHeaders() {
  std::vector<fs::path> headers;
  for (const fs::directory_entry& entry : fs::directory_iterator(HeadersFolder())) {
    if (entry.path().extension() == ".h") headers.push_back(entry.path());
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

// The names of a that b lacks, each after a blank.
std::string Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::string text;
  for (const std::string& n : a) {
    if (!b.contains(n)) text += " " + n;
  }
  return text;
}

// The members a tool author sees of the model and its output lines, and all that their
// private parts hold: the model's own operations and one pointer to what the library keeps.
struct ClassCase {
  const char* name;
  const char* header;
  const char* visible;
  const char* hidden;
};
const ClassCase kClasses[] = {
    {"TJGstate", "Gaibu.h",
     "w_FlgLGrp w_FlgLay w_FlgCol w_FlgLtp w_FlgWid w_FlgMjs w_FlgMbs w_FlgFont w_FlgPCol "
     "w_FlgSCol w_IPNo w_LGrp w_Lay w_Col w_Ltp w_Wid w_Mjs w_MjsW w_MjsH w_MjsD w_MjsC w_Mbs "
     "w_Font w_Attr w_CrvNo w_CrvFl w_DimFl w_PtCol w_SlCol "
     "MojiCode Jikukaku ZumenFile LGrpScale ZumenXsize ZumenYsize Mojisyu RGB Zusun AreaX1 "
     "AreaY1 AreaX2 AreaY2 CurLGrp CurLay CurCol CurLtp CurWid CurMjs CurMjsW CurMjsH CurMjsD "
     "CurMjsC CurFont CurMbs IPoints IPointN WidF LGrpStat LGrpName LayStat LayName "
     "EntSunLine aCol aSCol SetEntAttr State",
     ""},
    {"TJGdata", "Gaibu.h",
     "TJGdata ~TJGdata operator= "
     "EntN EntNo EntLineN EntLine EntCircN EntCirc EntArcN EntArc EntTextN EntText EntPntN "
     "EntPnt EntMarkN EntMark EntDimN EntDim EntBlkN EntBlk EntSld2N EntSld2 EntSld3N EntSld3 "
     "EntSld4N EntSld4 EntSldCN EntSldC EntSldEN EntSldE EntSldON EntSldO EntSldGN EntSldG "
     "t_Mem t_PLineN t_PLine EscPoll OnProgress MaxThreads SetEntNo CopyEntAttr "
     "OpenTempFile ReadBytes ReadText TReadOptions "
     "SendMem S_Comment StopGaibu OutputEncoding OutputBytes WriteOutput SaveTempFile "
     "S_Init S_Area S_LGrp S_Lay S_Col S_Ltp S_Wid S_Mjs S_Mbs S_Font S_PCol S_SCol S_SColRGB "
     "S_Attr GetColorDisp "
     "S_Line S_PLineStart S_PLineEnd S_PLineSet S_PLineReset S_PLine S_Ten S_Mark S_Circle S_Arc "
     "S_Text S_Dim S_Solid2 S_Solid3 S_Solid4 S_SolidC S_SolidD S_SolidO S_SolidG "
     "S_EntAll S_EntAllp "
     "A_LGrp A_Lay A_Col A_Ltp A_Wid A_Mjs A_Mbs A_Font A_PCol A_SCol A_SColRGB A_Attr "
     "A_Line A_Ten A_Mark A_Circle A_Arc A_Text A_Dim A_Solid2 A_Solid3 A_Solid4 A_SolidC "
     "A_SolidD A_SolidO A_SolidG",
     "DataInit DataFree ColCode LtpCode internals_ friend:TModelInternals"},
    {"TLineStore", "LineStore.h",
     "const_iterator TLineStore ~TLineStore operator= size empty operator[] begin end push_back "
     "append clear capacity",
     "blocks_ count_ friend:TLineBlocks"},
    {"const_iterator", "LineStore.h",
     "iterator_category value_type difference_type pointer reference const_iterator operator* "
     "operator++ operator==",
     "friend:TLineStore const_iterator store_ block_ line_"},
};

// A member added to one of these classes, in its public part or its private one, is either
// interface that tool authors are meant to use (and the list above grows with it) or work of
// the library's own, which belongs to TModelInternals or TLineBlocks in model/.
TEST(InstalledHeaders, TheModelDeclaresItsInterfaceAndNothingOfTheLibrarysWork) {
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.name);
    const std::optional<Members> m = MembersOf(HeaderTokens(HeadersFolder() / c.header), c.name);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(Minus(m->visible, Split(c.visible)), "") << "public, not listed";
    EXPECT_EQ(Minus(Split(c.visible), m->visible), "") << "listed as public, not declared so";
    EXPECT_EQ(Minus(m->hidden, Split(c.hidden)), "") << "private, not listed";
    EXPECT_EQ(Minus(Split(c.hidden), m->hidden), "") << "listed as private, not declared so";
  }
}

// What the library keeps for its own work is reached through types the installed headers
// only name: a type they forward-declare or befriend and define nowhere is one of those.
TEST(InstalledHeaders, TheyNameOnlyTheLibrarysOwnTypesAndDefineNone) {
  std::set<std::string> named, defined;
  for (const fs::path& header : InstalledHeaders()) {
    const std::vector<std::string> t = HeaderTokens(header);
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
      if ((t[i] != "struct" && t[i] != "class") || !Name(t[i + 1])) continue;
      std::size_t k = i + 2;
      while (k < t.size() && t[k] != "{" && t[k] != ";" && t[k] != "()") ++k;
      if (k < t.size() && t[k] == "{") defined.insert(t[i + 1]);
      if (k == i + 2 && t[k] == ";") named.insert(t[i + 1]);
    }
  }
  const std::set<std::string> opaque = Split("TModelInternals TLineBlocks");
  EXPECT_EQ(Minus(named, defined), Minus(opaque, {}));
}

}  // namespace
}  // namespace vorn
