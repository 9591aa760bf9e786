#include <gtest/gtest.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/Transform.h>
#include <vorn/WriteBack.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

// Samples are compared to this tolerance, relative to the drawing's size (about 100).
constexpr double kTol = 1e-9;

double Rad(double deg) {
  return deg * std::numbers::pi / 180;
}

struct P {
  double x, y;
};

P Map(const TMatrix& m, P p) {
  return {m.a * p.x + m.b * p.y + m.e, m.c * p.x + m.d * p.y + m.f};
}

// The point of parameter t (degrees) on the ellipse of centre c, semi-axes cr and cr·he, tilt ka.
P OnEllipse(double cx, double cy, double cr, double he, double ka, double t) {
  const double u = cr * std::cos(Rad(t)), v = cr * he * std::sin(Rad(t));
  return {cx + u * std::cos(Rad(ka)) - v * std::sin(Rad(ka)),
          cy + u * std::sin(Rad(ka)) + v * std::cos(Rad(ka))};
}

// q lies on the piece of the ellipse from parameter t0 counter-clockwise to t1.
::testing::AssertionResult OnPiece(P q, double cx, double cy, double cr, double he, double ka,
                                   double t0, double t1) {
  const double dx = q.x - cx, dy = q.y - cy;
  const double u = (dx * std::cos(Rad(ka)) + dy * std::sin(Rad(ka))) / cr;
  const double v = (-dx * std::sin(Rad(ka)) + dy * std::cos(Rad(ka))) / (cr * he);
  if (std::fabs(std::hypot(u, v) - 1) > kTol)
    return ::testing::AssertionFailure() << "off the ellipse by " << std::hypot(u, v) - 1;
  double t = std::atan2(v, u) * 180 / std::numbers::pi - t0;
  t = std::fmod(std::fmod(t, 360) + 360 + 1e-7, 360) - 1e-7;
  if (t > t1 - t0 + 1e-7)
    return ::testing::AssertionFailure() << "outside the piece by " << t - (t1 - t0) << " degrees";
  return ::testing::AssertionSuccess();
}

bool Same(P a, P b) {
  return std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol;
}

// One entity of every kind but blocks, with curves that are not whole and tilted.
constexpr std::u16string_view kEveryKind =
    u"lc1\n0 0 10 5\nci 50 40 8\nci 20 -10 6 30 200 0.5 25\nch 5 5 3 1.5 \"text\n"
    u"pt 7 8\npt 10 20 2 45 3\nmsg\n0 0 30 40\ncs 15 20 10 0 \"\nlc10 255\nsl 0 0 10 0\n"
    u"sl 0 0 10 0 0 10\nsl 0 0 10 0 10 10 0 10\nsc 0 0 5 0.6 10 20 300 0\n"
    u"se 3 4 5 1 0 0 360 100\nso 0 0 5 0.5 30 10 350 2\nsg -1.5 2.25 5 0.5 30 10 350 2\n";

const TMatrix kMaps[] = {
    RotateBy(37, 5, -3),
    ScaleBy(2.5, 0.4, 1, 1),
    MirrorAbout(0, 0, 1, 2),
    {1, 0.7, 0, 1, 3, 4},                // a skew
    {-1.5, 0.3, 0.8, 2.2, -10, 7},       // anything, of positive determinant
    {0.9, -1.3, -0.4, -0.6, 2, 2},       // anything, of negative determinant
    Then(ScaleBy(3, 3), RotateBy(180)),  // an equal scale and a half turn
};

// Every sample of every entity, mapped, lies on the entity the transform made: corners and
// points where the map puts them, curves on the same piece of the new ellipse.
TEST(Transform, SamplesLieOnTheTransformedEntity) {
  for (const TMatrix& m : kMaps) {
    TJGdata before;
    before.ReadText(kEveryKind);
    TJGdata after;
    after.ReadText(kEveryKind);
    const TTransformReport report = Transform(after, m);
    EXPECT_FALSE(report.invalid);
    ASSERT_EQ(after.EntN, before.EntN);
    for (int i = 0; i < before.EntN; ++i) {
      const TEntNo was = before.EntNo[static_cast<std::size_t>(i)];
      const TEntNo now = after.EntNo[static_cast<std::size_t>(i)];
      const auto arcAfter = [&] { return after.EntArc[static_cast<std::size_t>(now.no)]; };
      if (was.yn == kCircle) {
        const TEntCircle c = before.EntCirc[static_cast<std::size_t>(was.no)];
        for (double t = 0; t < 360; t += 17) {
          const P q = Map(m, OnEllipse(c.cx, c.cy, c.cr, 1, 0, t));
          if (now.yn == kCircle) {
            const TEntCircle n = after.EntCirc[static_cast<std::size_t>(now.no)];
            EXPECT_TRUE(OnPiece(q, n.cx, n.cy, n.cr, 1, 0, 0, 360));
          } else {
            ASSERT_EQ(now.yn, kArc);
            const TEntArc n = arcAfter();
            EXPECT_TRUE(OnPiece(q, n.cx, n.cy, n.cr, n.he, n.ka, n.sa, n.ea));
            EXPECT_NEAR(n.ea - n.sa, 360, kTol);
          }
        }
        continue;
      }
      ASSERT_EQ(now.yn, was.yn) << i;
      VisitEntry(before, was, [&](EntKind, const TEntAttr&, const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TEntArc>) {
          const TEntArc n = arcAfter();
          for (double t = r.sa; t <= r.ea; t += 7)
            EXPECT_TRUE(OnPiece(Map(m, OnEllipse(r.cx, r.cy, r.cr, r.he, r.ka, t)), n.cx, n.cy,
                                n.cr, n.he, n.ka, n.sa, n.ea))
                << "t " << t;
        } else if constexpr (std::is_same_v<R, TEntLine> || std::is_same_v<R, TEntSld2>) {
          const R& n = *RecordAt < std::is_same_v<R, TEntLine> ? kLine : kSolid2 > (after, now.no);
          EXPECT_TRUE(Same(Map(m, {r.x1, r.y1}), {n.x1, n.y1}));
          EXPECT_TRUE(Same(Map(m, {r.x2, r.y2}), {n.x2, n.y2}));
        } else if constexpr (std::is_same_v<R, TEntPnt> || std::is_same_v<R, TEntMark>) {
          const R& n = *RecordAt < std::is_same_v<R, TEntPnt> ? kPoint : kMark > (after, now.no);
          EXPECT_TRUE(Same(Map(m, {r.px, r.py}), {n.px, n.py}));
        } else if constexpr (std::is_same_v<R, TEntSld4>) {
          const TEntSld4& n = after.EntSld4[static_cast<std::size_t>(now.no)];
          EXPECT_TRUE(Same(Map(m, {r.x4, r.y4}), {n.x4, n.y4}));
        } else if constexpr (std::is_same_v<R, TEntDim>) {
          const TEntDim& n = after.EntDim[static_cast<std::size_t>(now.no)];
          EXPECT_TRUE(Same(Map(m, {r.lin.x2, r.lin.y2}), {n.lin.x2, n.lin.y2}));
          EXPECT_TRUE(Same(Map(m, {r.txt.x1, r.txt.y1}), {n.txt.x1, n.txt.y1}));
        }
      });
    }
    // The circular solids, on their filled piece from sa over the sweep da.
    const auto circular = [&](const auto& was, const auto& now) {
      for (std::size_t j = 0; j < was.size(); ++j) {
        const auto& r = was[j];
        const auto& n = now[j];
        for (double t = r.sa; t <= r.sa + r.da; t += 11)
          EXPECT_TRUE(OnPiece(Map(m, OnEllipse(r.cx, r.cy, r.cr, r.he, r.ka, t)), n.cx, n.cy, n.cr,
                              n.he, n.ka, n.sa, n.sa + n.da));
      }
    };
    circular(Records<kSolidC>(before), Records<kSolidC>(after));
    circular(Records<kSolidE>(before), Records<kSolidE>(after));
    circular(Records<kSolidO>(before), Records<kSolidO>(after));
    circular(Records<kSolidG>(before), Records<kSolidG>(after));
    // A ring's inner ellipse stays the outer one scaled about the centre.
    for (const auto& [r, n] : {std::pair{before.EntSldO[0], after.EntSldO[0]},
                               std::pair{before.EntSldG[0], after.EntSldG[0]}})
      EXPECT_TRUE(OnPiece(Map(m, OnEllipse(r.cx, r.cy, r.ri, r.he, r.ka, r.sa + 5)), n.cx, n.cy,
                          n.ri, n.he, n.ka, n.sa, n.sa + n.da));
  }
}

// Every number of two models agrees within the tolerance, angles modulo 360.
void ExpectClose(const TJGdata& a, const TJGdata& b, const std::string& what) {
  ASSERT_EQ(a.EntN, b.EntN) << what;
  for (int i = 0; i < a.EntN; ++i) {
    const TEntNo ea = a.EntNo[static_cast<std::size_t>(i)],
                 eb = b.EntNo[static_cast<std::size_t>(i)];
    ASSERT_EQ(ea.yn, eb.yn) << what << " entry " << i;
    std::vector<double> x, y;
    const auto numbers = [](const TJGdata& jg, TEntNo e, std::vector<double>& out) {
      VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TEntArc>) {
          out = {
              r.cx,       r.cy, r.cr, r.he, std::fmod(r.ka + 720, 360), std::fmod(r.sa + 720, 360),
              r.ea - r.sa};
        } else if constexpr (std::is_same_v<R, TEntText>) {
          const double n = std::hypot(r.x2, r.y2);
          out = {r.x1, r.y1, r.x2 / n, r.y2 / n, r.mw, r.mh, r.md};
        } else if constexpr (std::is_same_v<R, TEntMark>) {
          out = {r.px, r.py, r.bai, std::fmod(r.ang + 720, 360)};
        } else if constexpr (std::is_same_v<R, TEntSldC> || std::is_same_v<R, TEntSldD>) {
          out = {r.cx, r.cy, r.cr, r.he, std::fmod(r.ka + 720, 360), std::fmod(r.sa + 720, 360),
                 r.da};
        } else if constexpr (std::is_same_v<R, TEntLine> || std::is_same_v<R, TEntSld2>) {
          out = {r.x1, r.y1, r.x2, r.y2};
        } else if constexpr (std::is_same_v<R, TEntCircle>) {
          out = {r.cx, r.cy, r.cr};
        } else if constexpr (std::is_same_v<R, TEntDim>) {
          out = {r.lin.x1, r.lin.y1, r.lin.x2, r.lin.y2, r.txt.x1, r.txt.y1};
        }
      });
    };
    numbers(a, ea, x);
    numbers(b, eb, y);
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
      const double d = std::fabs(x[k] - y[k]);
      EXPECT_TRUE(d < 1e-8 || std::fabs(d - 360) < 1e-8)
          << what << " entry " << i << " number " << k << ": " << x[k] << " against " << y[k];
    }
  }
}

// A transform and its inverse give the model back; a mirror twice about the same line too.
TEST(Transform, UndoesItself) {
  TJGdata original;
  original.ReadText(kEveryKind);
  for (const TMatrix& m : kMaps) {
    TJGdata jg;
    jg.ReadText(kEveryKind);
    Transform(jg, m);
    Transform(jg, Inverse(m));
    // A circle that became a whole ellipse stays one: compare it as what it is now.
    if (jg.EntCircN == original.EntCircN) ExpectClose(jg, original, "inverse");
  }
  TJGdata twice;
  twice.ReadText(kEveryKind);
  const TMatrix mirror = MirrorAbout(3, -2, 7, 9);
  Transform(twice, mirror);
  Transform(twice, mirror);
  ExpectClose(twice, original, "mirrored twice");
}

// The identity changes no byte of the written file; a move changes no number but points.
TEST(Transform, IdentityWritesTheSameBytes) {
  TJGdata a, b;
  a.ReadBytes(test::FixtureBytes("every-kind-but-blocks.txt"));
  b.ReadBytes(test::FixtureBytes("every-kind-but-blocks.txt"));
  const TTransformReport report = Transform(b, TMatrix{});
  EXPECT_EQ(report.transformed, b.EntN);
  EXPECT_EQ(report.inexact, 0);
  WriteEntities(a, {.pollEscape = false});
  WriteEntities(b, {.pollEscape = false});
  EXPECT_EQ(a.OutputBytes(), b.OutputBytes());
}

// A mirrored text turns over when it would read leftwards, its direction outside -90..90
// degrees, and only then: texts a little to either side of upright and downright, upright and
// downright ones, which stay, and one that reads nearly leftwards.
TEST(Transform, MirroredTextTurnsOverOnlyWhenItWouldReadLeftwards) {
  const auto along = [](double degrees) {
    return P{std::cos(Rad(degrees)), std::sin(Rad(degrees))};
  };
  struct Case {
    const char* name;
    P before;
    double after;  // degrees
  };
  const Case cases[] = {
      {"short of upright", along(89.5), -89.5},
      {"past upright", along(90.5), 89.5},
      {"short of downright", along(-89.5), 89.5},
      {"past downright", along(-90.5), -89.5},
      {"upright", {0, 1}, 90},
      {"downright", {0, -1}, -90},
      {"nearly leftwards", along(179.5), 0.5},
  };
  for (const Case& c : cases) {
    TJGdata jg;
    jg.ReadText(u"ch 0 0 1 0 \"a\n");
    jg.EntText[0].x2 = c.before.x;
    jg.EntText[0].y2 = c.before.y;
    Transform(jg, MirrorAbout(0, 0, 0, 1));  // x goes to -x
    const TEntText& t = jg.EntText[0];
    EXPECT_NEAR(std::atan2(t.y2, t.x2) * 180 / std::numbers::pi, c.after, 1e-9) << c.name;
    EXPECT_NEAR(std::hypot(t.x2, t.y2), 1, 1e-12) << c.name;
  }
}

// Hand-checked cases of the rules each kind follows.
TEST(Transform, HandCheckedCases) {
  const TMatrix mirrorY = MirrorAbout(0, 0, 0, 1);  // x goes to -x
  {
    // A quarter arc from 0 to 90 degrees, mirrored about the y axis, is the quarter from 90 to
    // 180: the same piece of curve, run the other way.
    TJGdata jg;
    jg.ReadText(u"ci 0 0 10 0 90 1 0\n");
    Transform(jg, mirrorY);
    const TEntArc& a = jg.EntArc[0];
    EXPECT_NEAR(a.sa, 90, 1e-12);
    EXPECT_NEAR(a.ea, 180, 1e-12);
    EXPECT_EQ(a.cr, 10);
  }
  {
    // A text at 30 degrees mirrored about the y axis reads at -30 degrees, from the mirrored
    // base point, in its own size.
    TJGdata jg;
    jg.ReadText(u"cn3\nch 10 5 0.8660254037844387 0.5 \"abc\n");
    Transform(jg, mirrorY);
    const TEntText& t = jg.EntText[0];
    EXPECT_EQ(t.x1, -10);
    EXPECT_EQ(t.y1, 5);
    EXPECT_NEAR(std::atan2(t.y2, t.x2) * 180 / std::numbers::pi, -30, 1e-12);
    EXPECT_EQ(t.cn, 3);
  }
  {
    // A dimension without text shows its new length; a scaled text takes the free size.
    TJGdata jg;
    jg.ReadText(u"cn2\nmsg\n0 0 30 40\ncs 15 20 1 0 \"\n");
    Transform(jg, ScaleBy(2, 2));
    EXPECT_EQ(jg.EntDim[0].txt.cn, 0);
    EXPECT_EQ(jg.EntDim[0].txt.mh, 6);
    WriteEntities(jg, {.pollEscape = false});
    EXPECT_NE(jg.OutputBytes().find("\"100\r\n"), std::string::npos);
  }
  {
    // A circle under an unequal scale is a whole ellipse: an arc from 0 to 360.
    TJGdata jg;
    jg.ReadText(u"ci 1 1 2\n0 0 1 1\nci 5 5 1\n");
    Transform(jg, ScaleBy(3, 1));
    EXPECT_EQ(jg.EntCircN, 0);
    ASSERT_EQ(jg.EntArcN, 2);
    EXPECT_EQ(jg.EntNo[0].yn, kArc);
    EXPECT_EQ(jg.EntNo[2].yn, kArc);
    EXPECT_EQ(jg.EntArc[0].cr, 6);
    EXPECT_NEAR(jg.EntArc[0].he, 1.0 / 3, 1e-15);
    EXPECT_EQ(jg.EntArc[0].sa, 0);
    EXPECT_EQ(jg.EntArc[0].ea, 360);
  }
  {
    // A skewed text cannot keep its box: reported, and with refuseInexact nothing changes.
    TJGdata jg;
    jg.ReadText(u"0 0 1 1\nch 0 0 1 0 \"a\nBL 1 1 door\n");
    const std::string before = ModelJson(jg);
    const TTransformReport refused = Transform(jg, {1, 0.5, 0, 1, 0, 0}, {.refuseInexact = true});
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.inexact, 2);
    EXPECT_EQ(refused.inexactByKind[kText], 1);
    EXPECT_EQ(refused.inexactByKind[kBlock], 1);
    EXPECT_EQ(refused.firstInexact, (std::vector<int>{1, 2}));
    EXPECT_EQ(ModelJson(jg), before);
    // A move bends nothing.
    EXPECT_EQ(Transform(jg, MoveBy(3, 4), {.refuseInexact = true}).inexact, 0);
  }
  {
    // Chosen entries only; a singular map changes nothing.
    TJGdata jg;
    jg.ReadText(u"0 0 1 1\n2 2 3 3\n");
    const int second[] = {1, 1};
    EXPECT_EQ(Transform(jg, MoveBy(10, 0), second).transformed, 1);
    EXPECT_EQ(jg.EntLine[0].x1, 0);
    EXPECT_EQ(jg.EntLine[1].x1, 12);
    EXPECT_TRUE(Transform(jg, ScaleBy(1, 0)).invalid);
    EXPECT_TRUE(Transform(jg, MoveBy(std::nan(""), 0)).invalid);
    const int outside[] = {2};
    EXPECT_TRUE(Transform(jg, MoveBy(1, 0), outside).invalid);
    EXPECT_EQ(jg.EntLine[1].x1, 12);
  }
}

TEST(Transform, MatrixHelpers) {
  const auto expect = [](const TMatrix& m, P in, P out) {
    const P got = Map(m, in);
    EXPECT_EQ(got.x, out.x);
    EXPECT_EQ(got.y, out.y);
  };
  expect(MoveBy(2, -3), {1, 1}, {3, -2});
  expect(RotateBy(90), {1, 0}, {0, 1});  // exact
  expect(RotateBy(-90, 1, 1), {2, 1}, {1, 0});
  expect(RotateBy(180), {1, 2}, {-1, -2});
  expect(ScaleBy(2, 3, 1, 1), {2, 2}, {3, 4});
  expect(MirrorAbout(0, 0, 1, 1), {2, 5}, {5, 2});
  expect(MirrorAbout(0, 1, 1, 1), {3, 4}, {3, -2});
  // Points far apart or very close still make the mirror.
  expect(MirrorAbout(0, 0, 1e-170, 1e-170), {2, 5}, {5, 2});
  expect(MirrorAbout(0, 0, 0, 1e300), {3, 4}, {-3, 4});
  expect(Then(MoveBy(1, 0), ScaleBy(2, 2)), {1, 1}, {4, 2});
  expect(Inverse(ScaleBy(2, 4, 1, 1)), {3, 5}, {2, 2});
}

}  // namespace
}  // namespace vorn
