#include <gtest/gtest.h>
#include <vorn/Entities.h>
#include <vorn/Fields.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/Transform.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "JsonWriter.h"

namespace vorn {
namespace {

// One entity of every kind, each number of it distinct within its entity, so that a number
// that reached the wrong member shows.
constexpr std::u16string_view kEveryKind =
    u"pl\r\n"
    u"11 12 13 14\r\n"
    u"#\r\n"
    u"ci 21 22 23\r\n"
    u"ci 31 32 33 34 35 0.5 37\r\n"
    u"cc5\r\n"
    u"cn0 43 44 45 6\r\n"
    u"cn$F\r\n"
    u"cv 46 47 48 49 \"abc\r\n"
    u"pt 51 52\r\n"
    u"pt 61 62 63 0 65\r\n"
    u"msg\r\n"
    u"71 72 73 74\r\n"
    u"cs 81 82 83 84 \"9\r\n"
    u"BL 91 92 blk\r\n"
    u"lc10 7\r\n"
    u"sl 101 102 103 104\r\n"
    u"sl 111 112 113 114 115 116\r\n"
    u"sl 121 122 123 124 125 126 127 128\r\n"
    u"sc 131 132 133 0.5 135 136 137 5\r\n"
    u"se 141 142 143 0.25 145 146 147 0\r\n"
    u"so 151 152 153 0.75 155 156 157 15\r\n"
    u"sg 161 162 163 0.125 165 166 167 16\r\n";

std::unique_ptr<TJGdata> EveryKind() {
  auto jg = std::make_unique<TJGdata>();
  TReadReport report;
  jg->ReadText(kEveryKind, report);
  EXPECT_EQ(report.ignored, 0);
  return jg;
}

const char* RoleName(TFieldRole role) {
  switch (role) {
    case TFieldRole::PointX:
      return "px";
    case TFieldRole::PointY:
      return "py";
    case TFieldRole::VectorX:
      return "vx";
    case TFieldRole::VectorY:
      return "vy";
    case TFieldRole::Length:
      return "length";
    case TFieldRole::Angle:
      return "angle";
    case TFieldRole::Ratio:
      return "ratio";
    case TFieldRole::TextSize:
      return "size";
    case TFieldRole::Code:
      return "code";
  }
  return "?";
}

// The geometry numbers of an entry, as the description walks them.
std::vector<double> Numbers(const TJGdata& jg, TEntNo e) {
  std::vector<double> numbers;
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) {
    ForEachGeometry(r, [&](auto v) { numbers.push_back(static_cast<double>(v)); });
  });
  return numbers;
}

// "name role=value" for each geometry number of the entry, as the description tells them.
std::string Signature(const TJGdata& jg, TEntNo e) {
  std::ostringstream out;
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) {
    ForEachGeometryField(r, [&](const TFieldInfo& f, auto v) {
      out << (out.tellp() > 0 ? " " : "") << f.name << ' ' << RoleName(f.role) << '=' << v;
    });
  });
  return out.str();
}

// The interface's row of each kind: names, roles and order are the C interface's and never
// change; each value is the one its token gave the record read above.
TEST(Fields, EachNumberIsTheMemberItsTokenFillsInTheInterfacesOrder) {
  const std::map<int, std::string> expected = {
      {kLine, "CrvNo code=1 x1 px=11 y1 py=12 x2 px=13 y2 py=14"},
      {kCircle, "cx px=21 cy py=22 cr length=23"},
      {kArc, "cx px=31 cy py=32 cr length=33 sa angle=34 ea angle=35 he ratio=0.5 ka angle=37"},
      {kText,
       "no code=1 cc code=5 cn code=0 mw size=43 mh size=44 md size=45 x1 px=46 y1 py=47 "
       "x2 vx=48 y2 vy=49"},
      {kPoint, "px px=51 py py=52"},
      {kMark, "px px=61 py py=62 bai ratio=63 ang angle=0 cod code=65"},
      {kDim,
       "lin.CrvNo code=0 lin.x1 px=71 lin.y1 py=72 lin.x2 px=73 lin.y2 py=74 txt.no code=2 "
       "txt.cc code=5 txt.cn code=0 txt.mw size=43 txt.mh size=44 txt.md size=45 txt.x1 px=81 "
       "txt.y1 py=82 txt.x2 vx=83 txt.y2 vy=84"},
      {kBlock, "px px=91 py py=92"},
      {kSolid2, "Color code=7 x1 px=101 y1 py=102 x2 px=103 y2 py=104"},
      {kSolid3, "Color code=7 x1 px=111 y1 py=112 x2 px=113 y2 py=114 x3 px=115 y3 py=116"},
      {kSolid4,
       "Color code=7 x1 px=121 y1 py=122 x2 px=123 y2 py=124 x3 px=125 y3 py=126 x4 px=127 "
       "y4 py=128"},
      {kSolidC,
       "Color code=7 cx px=131 cy py=132 cr length=133 he ratio=0.5 ka angle=135 sa angle=136 "
       "da angle=137 fl code=5"},
      {kSolidE,
       "Color code=7 cx px=141 cy py=142 cr length=143 he ratio=0.25 ka angle=145 sa angle=146 "
       "da angle=147 fl code=0"},
      {kSolidO,
       "Color code=7 cx px=151 cy py=152 cr length=153 he ratio=0.75 ka angle=155 sa angle=156 "
       "da angle=157 ri length=15"},
      {kSolidG,
       "Color code=7 cx px=161 cy py=162 cr length=163 he ratio=0.125 ka angle=165 "
       "sa angle=166 da angle=167 ri length=16"},
  };
  const auto jg = EveryKind();
  std::set<int> seen;
  for (const TEntNo e : ReadingOrder(*jg)) {
    SCOPED_TRACE(KindName(e.yn));
    seen.insert(e.yn);
    EXPECT_EQ(Signature(*jg, e), expected.at(e.yn));
    EXPECT_EQ(Numbers(*jg, e).size(), KindFields(e.yn).size());
  }
  EXPECT_EQ(seen.size(), expected.size());
}

// The run-time table of every kind agrees with itself: a point's or vector's x and y stand side
// by side, x first, each the other's partner; integers are codes and codes integers; the
// points are the x, y pairs of points; names are unique; the longest row is a dimension's.
TEST(Fields, PairsStandXThenYAndIntegersAreCodes) {
  std::size_t longest = 0;
  for (int kind = kLine; kind <= kSolidG; ++kind) {
    SCOPED_TRACE(KindName(kind));
    const auto fields = KindFields(kind);
    ASSERT_FALSE(fields.empty());
    longest = std::max(longest, fields.size());
    std::set<std::string_view> names;
    std::vector<std::pair<int, int>> points;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const TFieldInfo& f = fields[i];
      SCOPED_TRACE(std::string(f.name));
      EXPECT_TRUE(names.insert(f.name).second);
      EXPECT_EQ(f.name.data()[f.name.size()], '\0');
      EXPECT_EQ(f.integer, f.role == TFieldRole::Code);
      const int at = static_cast<int>(i);
      switch (f.role) {
        case TFieldRole::PointX:
        case TFieldRole::VectorX: {
          ASSERT_EQ(f.partner, at + 1);
          const TFieldRole y =
              f.role == TFieldRole::PointX ? TFieldRole::PointY : TFieldRole::VectorY;
          EXPECT_EQ(fields[i + 1].role, y);
          EXPECT_EQ(fields[i + 1].partner, at);
          if (f.role == TFieldRole::PointX) points.emplace_back(at, at + 1);
          break;
        }
        case TFieldRole::PointY:
        case TFieldRole::VectorY:
          ASSERT_EQ(f.partner, at - 1);
          EXPECT_EQ(static_cast<int>(fields[i - 1].role), static_cast<int>(f.role) - 1);
          break;
        default:
          EXPECT_EQ(f.partner, -1);
      }
    }
    std::vector<std::pair<int, int>> listed;
    for (const TPointFields p : KindPoints(kind)) listed.emplace_back(p.x, p.y);
    EXPECT_EQ(listed, points);
  }
  EXPECT_EQ(longest, static_cast<std::size_t>(GeometryCount<TEntDim>()));
  EXPECT_EQ(GeometryCount<TEntDim>(), GeometryCount<TEntLine>() + GeometryCount<TEntText>());
  for (const int none : {0, -1, kSolidG + 1}) {
    EXPECT_TRUE(KindFields(none).empty());
    EXPECT_TRUE(KindPoints(none).empty());
    EXPECT_TRUE(KindTexts(none).empty());
  }
}

// The text fields of each kind, by name and role: a dimension's are its text's.
TEST(Fields, TextsOfEveryKind) {
  for (int kind = kLine; kind <= kSolidG; ++kind) {
    SCOPED_TRACE(KindName(kind));
    std::vector<std::pair<std::string, TTextRole>> texts;
    for (const TTextInfo& t : KindTexts(kind)) {
      EXPECT_EQ(t.name.data()[t.name.size()], '\0');
      texts.emplace_back(t.name, t.role);
    }
    using Texts = decltype(texts);
    const Texts expected =
        kind == kText    ? Texts{{"fo", TTextRole::Font}, {"st", TTextRole::Content}}
        : kind == kDim   ? Texts{{"txt.fo", TTextRole::Font}, {"txt.st", TTextRole::Content}}
        : kind == kBlock ? Texts{{"nam", TTextRole::Content}}
                         : Texts{};
    EXPECT_EQ(texts, expected);
  }
}

// What the library's own transforms do to each number, by its role: a move moves the points
// and nothing else; an equal scale about the origin scales points, vectors, lengths and
// character sizes and leaves angles, ratios and codes alone.
TEST(Fields, RolesTellWhatATransformDoesToEachNumber) {
  struct Case {
    const char* name;
    TMatrix map;
    std::function<double(TFieldRole, double)> expected;
  };
  const Case cases[] = {
      {"move", MoveBy(1000, -500),
       [](TFieldRole role, double v) {
         return role == TFieldRole::PointX ? v + 1000 : role == TFieldRole::PointY ? v - 500 : v;
       }},
      {"scale", ScaleBy(2, 2),
       [](TFieldRole role, double v) {
         switch (role) {
           case TFieldRole::Angle:
           case TFieldRole::Ratio:
           case TFieldRole::Code:
             return v;
           default:
             return 2 * v;
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = EveryKind();
    auto after = EveryKind();
    Transform(*after, c.map);
    const auto order = ReadingOrder(*before);
    ASSERT_EQ(order.size(), ReadingOrder(*after).size());
    for (const TEntNo e : order) {
      SCOPED_TRACE(KindName(e.yn));
      const auto fields = KindFields(e.yn);
      const std::vector<double> was = Numbers(*before, e), is = Numbers(*after, e);
      ASSERT_EQ(was.size(), fields.size());
      ASSERT_EQ(is.size(), fields.size());
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const double want = c.expected(fields[i].role, was[i]);
        EXPECT_NEAR(is[i], want, 1e-9 * std::max(1.0, std::fabs(want))) << fields[i].name;
      }
    }
  }
}

// The members ModelJson writes for a record after its attributes' object: its geometry
// numbers named and ordered as the description has them, then its texts, and the record's end.
std::string MembersAfterAttributes(const auto& r) {
  JsonWriter w;
  w.BeginObject();
  ForEachGeometryField(r, [&](const TFieldInfo& f, auto v) {
    w.Key(f.name);
    if constexpr (std::is_same_v<decltype(v), int>)
      w.Int(v);
    else
      w.Number(v);
  });
  ForEachText(r, [&](const auto& f, const std::u16string& text) {
    w.Key(f.name);
    w.String(text);
  });
  w.EndObject();
  return "}," + w.Text().substr(1);
}

// Each entity of the dump is "yn" and "no", then the record: its attributes, then its numbers
// and texts as the description has them; a text wrapped as "txt", a dimension as its line "lin"
// and its text "txt", each such a record.
TEST(Fields, TheJsonNamesEachRecordsNumbersAsTheDescriptionDoes) {
  const auto jg = EveryKind();
  std::istringstream json(ModelJson(*jg));
  std::vector<std::string> entities;
  for (std::string line; std::getline(json, line);) {
    if (!line.starts_with("{\"yn\":")) continue;
    if (line.ends_with(",")) line.pop_back();
    entities.push_back(line);
  }
  const auto order = ReadingOrder(*jg);
  ASSERT_EQ(entities.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string& line = entities[i];
    SCOPED_TRACE(line);
    VisitEntry(*jg, order[i], [&](EntKind kind, const TEntAttr&, const auto& r) {
      const std::string head =
          "{\"yn\":" + std::to_string(kind) + ",\"no\":" + std::to_string(order[i].no) + ",";
      if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TEntDim>) {
        EXPECT_TRUE(line.starts_with(head + "\"att\":{"));
        EXPECT_NE(line.find(",\"lin\":{\"att\":{"), std::string::npos);
        EXPECT_NE(line.find(MembersAfterAttributes(r.lin) + ",\"txt\":{\"att\":{"),
                  std::string::npos);
        EXPECT_TRUE(line.ends_with(MembersAfterAttributes(r.txt) + "}"));
      } else if (kind == kText) {
        EXPECT_TRUE(line.starts_with(head + "\"txt\":{\"att\":{"));
        EXPECT_TRUE(line.ends_with(MembersAfterAttributes(r) + "}"));
      } else {
        EXPECT_TRUE(line.starts_with(head + "\"att\":{"));
        EXPECT_TRUE(line.ends_with(MembersAfterAttributes(r)));
      }
    });
  }
}

// A tool that knows no kind moves every entity through the description alone, as the move of
// the library's transform does.
TEST(Fields, AMoveByRolesMatchesTheTransform) {
  const auto moved = EveryKind();
  Transform(*moved, MoveBy(3.5, -7.25));
  auto jg = EveryKind();
  ForEachEntity(*jg, [&](EntKind, TEntAttr&, auto& r) {
    ForEachGeometryField(r, [&](const TFieldInfo& f, auto& v) {
      if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, double>) {
        if (f.role == TFieldRole::PointX) v += 3.5;
        if (f.role == TFieldRole::PointY) v += -7.25;
      }
    });
  });
  EXPECT_EQ(ModelJson(*jg), ModelJson(*moved));
}

}  // namespace
}  // namespace vorn
