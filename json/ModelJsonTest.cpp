/*
 * Checks the JSON text of a model by comparing strings, without a JSON parser. The text is cut
 * into lines, and the helpers look a member up by the key its line starts with, so the checks
 * depend on the line breaks of the dump as much as on its content. One test dumps an untouched
 * model and checks key order, table sizes and default values. The other appends records and
 * entries by hand and compares the entity lines in full, among them entries that lead to no
 * record.
 */
#include <gtest/gtest.h>
#include <vorn/ModelJson.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// The lines of the dump; each member of the model object stands on a line of its own.
std::vector<std::string> Lines(const std::string& json) {
  std::vector<std::string> lines;
  std::istringstream in(json);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Yields an empty key for a line that does not open with a quote, which drops brackets and entity
// lines, as those start with a brace or bracket. For "w_Lay":0, the closing quote is at index 6,
// so five characters from index 1 are taken.
std::string KeyOf(const std::string& line) {
  if (line.size() < 2 || line[0] != '"') return {};
  return line.substr(1, line.find('"', 1) - 1);
}

// The line of the member `key`.
std::string MemberLine(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines)
    if (KeyOf(line) == key) return line;
  // An absent member gives an empty line, which ElementCount counts as 1, so the size checks still
  // fail.
  return {};
}

// Elements of a flat array member: its commas at the array's own level, plus one.
int ElementCount(const std::string& line) {
  // Depth is relative to the inside of the outer array: in [{"a":1,"b":2},{"a":3,"b":4}] the
  // commas within the objects are at depth 1, and the one between them makes the count 2. An empty
  // array would also count as 1.
  int depth = 0;
  int count = 1;
  bool inString = false;
  for (std::size_t i = line.find('[') + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (inString) {
      // Steps over the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (c == ']') {
      // At depth 0 this bracket closes the outer array; stopping here keeps the comma after the
      // member out of the count.
      if (depth-- == 0) break;
    } else if (c == ',' && depth == 0) {
      ++count;
    }
  }
  return count;
}

TEST(ModelJson, NamesEveryFieldOfTheModelInDeclarationOrder) {
  TJGdata jg;
  const std::vector<std::string> lines = Lines(ModelJson(jg));
  std::vector<std::string> keys;
  for (const std::string& line : lines)
    if (!KeyOf(line).empty()) keys.push_back(KeyOf(line));
  const std::vector<std::string> expected = {
      "w_FlgLGrp", "w_FlgLay",   "w_FlgCol",  "w_FlgLtp",  "w_FlgWid",  "w_FlgMjs",   "w_FlgMbs",
      "w_FlgFont", "w_FlgPCol",  "w_FlgSCol", "w_IPNo",    "w_LGrp",    "w_Lay",      "w_Col",
      "w_Ltp",     "w_Wid",      "w_Mjs",     "w_MjsW",    "w_MjsH",    "w_MjsD",     "w_MjsC",
      "w_Mbs",     "w_Font",     "w_Attr",    "w_CrvNo",   "w_CrvFl",   "w_DimFl",    "w_PtCol",
      "w_SlCol",   "MojiCode",   "Jikukaku",  "ZumenFile", "LGrpScale", "ZumenXsize", "ZumenYsize",
      "Mojisyu",   "RGB",        "Zusun",     "AreaX1",    "AreaY1",    "AreaX2",     "AreaY2",
      "CurLGrp",   "CurLay",     "CurCol",    "CurLtp",    "CurWid",    "CurMjs",     "CurMjsW",
      "CurMjsH",   "CurMjsD",    "CurMjsC",   "CurFont",   "CurMbs",    "IPoints",    "IPointN",
      "WidF",      "LGrpStat",   "LGrpName",  "LayStat",   "LayName",   "EntN",       "entities",
      "EntLineN",  "EntSunLine", "EntCircN",  "EntArcN",   "EntTextN",  "EntPntN",    "EntMarkN",
      "EntDimN",   "EntBlkN",    "EntSld2N",  "EntSld3N",  "EntSld4N",  "EntSldCN",   "EntSldEN",
      "EntSldON",  "EntSldGN",   "aCol",      "aSCol"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(lines.front(), "{");
  EXPECT_EQ(lines.back(), "}");

  // Sizes include slot 0, so 11 means indexes 0 to 10. Only the outermost level is counted: 256
  // layer states must be one flat array, since sixteen rows of sixteen would count as 16.
  EXPECT_EQ(ElementCount(MemberLine(lines, "LGrpScale")), 16);
  EXPECT_EQ(ElementCount(MemberLine(lines, "Mojisyu")), 11);
  EXPECT_EQ(ElementCount(MemberLine(lines, "RGB")), 357);
  EXPECT_EQ(ElementCount(MemberLine(lines, "IPoints")), 100);
  EXPECT_EQ(ElementCount(MemberLine(lines, "LGrpStat")), 16);
  EXPECT_EQ(ElementCount(MemberLine(lines, "LGrpName")), 16);
  EXPECT_EQ(ElementCount(MemberLine(lines, "LayStat")), 256);
  EXPECT_EQ(ElementCount(MemberLine(lines, "LayName")), 256);
  EXPECT_EQ(MemberLine(lines, "w_Font"),
            "\"w_Font\":\"<\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82"
            "\xAF>\",");
  // Slot 0 is no size kind; kind 1 follows it.
  const std::string mojisyu =
      R"("Mojisyu":[{"MjsW":0,"MjsH":0,"MjsD":0,"MjsC":0},{"MjsW":3,"MjsH":3,"MjsD":0,"MjsC":2},{)";
  EXPECT_EQ(MemberLine(lines, "Mojisyu").substr(0, mojisyu.size()), mojisyu);
  const std::string ipoints = R"("IPoints":[{"flg":false,"x":0,"y":0,"sta":0},{)";
  EXPECT_EQ(MemberLine(lines, "IPoints").substr(0, ipoints.size()), ipoints);
  EXPECT_EQ(
      MemberLine(lines, "EntSunLine"),
      "\"EntSunLine\":{\"att\":{\"IPNo\":0,\"LGrp\":0,\"Lay\":0,\"Col\":1,\"Ltp\":1,\"Wid\":0,"
      "\"Attr\":0},\"CrvNo\":0,\"x1\":0,\"y1\":0,\"x2\":1,\"y2\":0},");
}

TEST(ModelJson, WritesEntitiesInReadingOrderWithTheirRecords) {
  TJGdata jg;
  // The entry is added before its record, while the count still equals the index the record will
  // get, here 0.
  jg.SetEntNo(kText, jg.EntTextN);
  TEntText& text = GrowAppend(jg.EntText, jg.EntTextN);
  text.att.Col = 2;
  text.no = 9;
  text.cn = 1;
  text.mw = 2.5;
  text.x1 = 100;
  text.fo = u"F";
  // Holds a quote and a backslash, both of which must be escaped in the dump.
  text.st = u"1.2\"\\V";
  jg.SetEntNo(kDim, jg.EntDimN);
  TEntDim& dim = GrowAppend(jg.EntDim, jg.EntDimN);
  dim.att.Attr = 4;
  dim.lin.x2 = 3;
  dim.txt.no = 2;
  dim.txt.st = u"5";
  jg.SetEntNo(kSolidO, jg.EntSldON);
  TEntSldD& so = GrowAppend(jg.EntSldO, jg.EntSldON);
  so.Color = 255;
  so.ri = 0.1;
  jg.SetEntNo(99, 0);     // no kind
  jg.SetEntNo(kLine, 7);  // no such line

  // Attributes of a freshly appended record are all 0, unlike those of EntSunLine, whose Col and
  // Ltp start at 1.
  const std::string att0 = R"("att":{"IPNo":0,"LGrp":0,"Lay":0,"Col":0,"Ltp":0,"Wid":0,"Attr":0})";
  const std::vector<std::string> lines = Lines(ModelJson(jg));
  const auto first = std::find(lines.begin(), lines.end(), "\"entities\":[");
  ASSERT_NE(first, lines.end());
  // Five entity lines and the closing bracket. The members written after the entities keep this
  // range inside the vector even if entity lines were missing.
  const std::vector<std::string> entities(first + 1, first + 7);
  const std::vector<std::string> expected = {
      R"({"yn":4,"no":0,"txt":{"att":{"IPNo":0,"LGrp":0,"Lay":0,"Col":2,"Ltp":0,"Wid":0,"Attr":0},)"
      R"("no":9,"cc":0,"cn":1,"mw":2.5,"mh":0,"md":0,"x1":100,"y1":0,"x2":0,"y2":0,"fo":"F",)"
      R"("st":"1.2\"\\V"}},)",
      R"({"yn":7,"no":0,"att":{"IPNo":0,"LGrp":0,"Lay":0,"Col":0,"Ltp":0,"Wid":0,"Attr":4},)"
      R"("lin":{)" +
          att0 + R"(,"CrvNo":0,"x1":0,"y1":0,"x2":3,"y2":0},"txt":{)" + att0 +
          R"(,"no":2,"cc":0,"cn":0,"mw":0,"mh":0,"md":0,"x1":0,"y1":0,"x2":0,"y2":0,"fo":"",)"
          R"("st":"5"}},)",
      R"({"yn":14,"no":0,)" + att0 +
          R"(,"Color":255,"cx":0,"cy":0,"cr":0,"he":0,"ka":0,"sa":0,"da":0,"ri":0.1},)",
      R"({"yn":99,"no":0},)",
      R"({"yn":1,"no":7})",
      "],"};
  EXPECT_EQ(entities, expected);
  // EntN counts the two entries without a record as well.
  EXPECT_EQ(MemberLine(lines, "EntN"), "\"EntN\":5,");
  EXPECT_EQ(MemberLine(lines, "EntSldON"), "\"EntSldON\":1,");
}

}  // namespace
}  // namespace vorn
