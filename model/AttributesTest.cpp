/*
 * Tests the table of attributes by name and the functions that read and set them in a drawing. The
 * first two tests compare the table's names and written marks with lists spelled out per kind. The
 * others work on a small drawing of one line and one dimension: they set one attribute or a whole
 * set, then read the record again to see that a refused change left it alone.
 */
#include <gtest/gtest.h>
#include <vorn/Attributes.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <memory>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Keeps the table's order, the record's own set first and then its parts', so that the tests can
// compare whole lists and index into them.
std::vector<std::string> NamesOf(int kind) {
  std::vector<std::string> names;
  for (const TAttributeInfo& a : KindAttributes(kind)) names.emplace_back(a.name);
  return names;
}

std::vector<std::string> WrittenOf(int kind) {
  std::vector<std::string> names;
  for (const TAttributeInfo& a : KindAttributes(kind))
    if (a.written) names.emplace_back(a.name);
  return names;
}

TEST(Attributes, EverySetOfTheRecordWithTheFieldsOfTEntAttr) {
  EXPECT_EQ(NamesOf(kLine), (std::vector<std::string>{"att.IPNo", "att.LGrp", "att.Lay", "att.Col",
                                                      "att.Ltp", "att.Wid", "att.Attr"}));
  // A text's record is nested in the JSON form, as a dimension's text is.
  EXPECT_EQ(NamesOf(kText).front(), "txt.att.IPNo");
  const std::vector<std::string> dim = NamesOf(kDim);
  // Three sets of seven fields: the dimension's own at 0 to 6, its line's at 7 to 13 and its
  // text's at 14 to 20. The assert ends the test before a shorter list is indexed.
  ASSERT_EQ(dim.size(), 21u);
  EXPECT_EQ(dim[0], "att.IPNo");
  EXPECT_EQ(dim[7], "lin.att.IPNo");
  EXPECT_EQ(dim[20], "txt.att.Attr");
  // The kinds run from kLine to kSolidG; a number on either side gives an empty span instead of an
  // index outside the table.
  EXPECT_TRUE(KindAttributes(0).empty());
  EXPECT_TRUE(KindAttributes(kSolidG + 1).empty());
  EXPECT_EQ(FindAttribute(kLine, "lin.att.Col"), nullptr);
  EXPECT_EQ(FindAttribute(kDim, "lin.att.Col")->part, 1);
  // The name is followed by a NUL, for the C interface.
  EXPECT_EQ(FindAttribute(kDim, "txt.att.Col")->name.data()[11], '\0');
}

// What each kind writes, as the writer's test holds it to the bytes it writes.
TEST(Attributes, WrittenAsTheWriterWritesEachKind) {
  struct Case {
    int kind;
    std::vector<std::string> written;
  };
  const std::vector<std::string> pen = {"att.LGrp", "att.Lay", "att.Col",
                                        "att.Ltp",  "att.Wid", "att.Attr"};
  const std::vector<std::string> noLineType = {"att.LGrp", "att.Lay", "att.Col", "att.Wid",
                                               "att.Attr"};
  const std::vector<std::string> colourOnly = {"att.LGrp", "att.Lay", "att.Col", "att.Attr"};
  const Case cases[] = {
      {kLine, pen},
      {kCircle, pen},
      {kArc, pen},
      {kText, {"txt.att.LGrp", "txt.att.Lay", "txt.att.Col", "txt.att.Attr"}},
      {kPoint, noLineType},
      {kMark, noLineType},
      {kDim,
       {"att.LGrp", "att.Lay", "att.Attr", "lin.att.Col", "lin.att.Ltp", "lin.att.Wid",
        "lin.att.Attr", "txt.att.Col"}},
      {kBlock, {}},
      {kSolid2, noLineType},
      {kSolid3, colourOnly},
      {kSolid4, colourOnly},
      {kSolidC, colourOnly},
      {kSolidE, noLineType},
      {kSolidO, colourOnly},
      {kSolidG, colourOnly},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenOf(c.kind), c.written) << KindName(c.kind);
}

// Entry 0 is a line with point number 7, entry 1 a dimension with colour 6; both are in group 3 on
// layer 4. The expected values below depend on this input.
std::unique_ptr<TJGdata> LineAndDimension() {
  auto jg = std::make_unique<TJGdata>();
  TReadReport report;
  jg->ReadText(u"lg3\nly4\nlc5\nhhp7\n0 0 1 1\nmsg\nlc6\n0 0 10 0\ncs 5 1 1 0 \"10\n", report);
  return jg;
}

TEST(Attributes, ReadAndSetByName) {
  struct Case {
    const char* name;
    int pos;
    const char* attribute;
    int value;
    TAttributeSet status;
    int after;  // the attribute afterwards
  };
  // An attribute that is not written still accepts the value it already has: point number 7 over 7
  // is Set, 8 over 7 is NotWritten. Groups and layers are checked for range first, so -1 and 16
  // give Layer.
  const Case cases[] = {
      {"pen colour", 0, "att.Col", 9, TAttributeSet::Set, 9},
      {"the value it has", 0, "att.IPNo", 7, TAttributeSet::Set, 7},
      {"a point number", 0, "att.IPNo", 8, TAttributeSet::NotWritten, 7},
      {"a layer too far", 0, "att.Lay", 16, TAttributeSet::Layer, 4},
      {"a group below 0", 0, "att.LGrp", -1, TAttributeSet::Layer, 3},
      {"the line's colour", 1, "lin.att.Col", 2, TAttributeSet::Set, 2},
      {"the dimension's own colour", 1, "att.Col", 2, TAttributeSet::NotWritten, 6},
      {"the text's layer", 1, "txt.att.Lay", 2, TAttributeSet::NotWritten, 4},
      {"the text's colour", 1, "txt.att.Col", 3, TAttributeSet::Set, 3},
  };
  for (const Case& c : cases) {
    // Read anew for each case, since a successful setting changes the drawing and the next row
    // expects the values of the input.
    auto jg = LineAndDimension();
    const TAttributeSetting set = SetEntryAttribute(*jg, c.pos, c.attribute, c.value);
    EXPECT_EQ(set.status, c.status) << c.name;
    // A refusal for the layer or for a value not written still names the attribute concerned; only
    // a missing entry or name leaves the pointer null.
    if (c.status != TAttributeSet::Set) {
      ASSERT_NE(set.attribute, nullptr) << c.name;
      EXPECT_EQ(set.attribute->name, c.attribute) << c.name;
    }
    EXPECT_EQ(EntryAttribute(*jg, c.pos, c.attribute), c.after) << c.name;
  }
  auto jg = LineAndDimension();
  EXPECT_EQ(SetEntryAttribute(*jg, 0, "lin.att.Col", 1).status, TAttributeSet::NoAttribute);
  EXPECT_EQ(SetEntryAttribute(*jg, 2, "att.Col", 1).status, TAttributeSet::NoEntry);
  // Reading gives nullopt both for a name the kind lacks and for a position without an entry; only
  // the setter's status tells the two apart.
  EXPECT_EQ(EntryAttribute(*jg, 0, "txt.att.Col"), std::nullopt);
  EXPECT_EQ(EntryAttribute(*jg, -1, "att.Col"), std::nullopt);
}

TEST(Attributes, AWholeSetChangesOnlyWhenEveryChangeIsWritten) {
  auto jg = LineAndDimension();
  // A copy, not a reference, so that it keeps the old values once the record changes.
  const TEntAttr before = jg->EntDim[0].att;
  TEntAttr changed = before;
  changed.Lay = 9;  // written
  changed.Col = 1;  // a dimension's own colour is not
  // The fields are checked in table order: layer 9 passes, then colour 1 over 6 is refused. The
  // record is assigned only after all have passed, so the layer must not have moved either.
  const TAttributeSetting refused = SetEntryAttributes(*jg, 1, changed);
  EXPECT_EQ(refused.status, TAttributeSet::NotWritten);
  EXPECT_EQ(refused.attribute->name, "att.Col");
  EXPECT_EQ(jg->EntDim[0].att.Lay, before.Lay);
  changed.Col = before.Col;
  EXPECT_EQ(SetEntryAttributes(*jg, 1, changed).status, TAttributeSet::Set);
  EXPECT_EQ(jg->EntDim[0].att.Lay, 9);
  // Layer 9 is already stored by now, so only the group differs from the record, and its refusal
  // must leave the old group in place.
  changed.LGrp = 16;
  EXPECT_EQ(SetEntryAttributes(*jg, 1, changed).status, TAttributeSet::Layer);
  EXPECT_EQ(jg->EntDim[0].att.LGrp, before.LGrp);
}

}  // namespace
}  // namespace vorn
