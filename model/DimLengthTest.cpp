// The length of a dimension without text of its own, held to the rounding in the 80-bit
// extended format at its full 64-bit precision, whatever x87 precision control the calling
// program has set.
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>
#include <vorn/WriteBack.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DimLength.h"

#if defined(__x86_64__) || defined(__i386__)

namespace vorn {
namespace {

__extension__ using U128 = unsigned __int128;

// The precision control, bits 8 and 9 of the x87 control word.
enum class X87Precision : std::uint16_t { k24 = 0, k53 = 2, k64 = 3 };

constexpr std::array<X87Precision, 3> kPrecisions = {X87Precision::k64, X87Precision::k53,
                                                     X87Precision::k24};

const char* Name(X87Precision p) {
  return p == X87Precision::k24 ? "24 bits" : p == X87Precision::k53 ? "53 bits" : "64 bits";
}

std::uint16_t X87ControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

void SetX87ControlWord(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word) : "memory");
}

// Sets the precision control for its lifetime, then puts the whole control word back.
class PrecisionScope {
 public:
  explicit PrecisionScope(X87Precision p) : saved_(X87ControlWord()) {
    SetX87ControlWord(static_cast<std::uint16_t>((saved_ & ~0x300u) | unsigned(p) << 8));
  }
  ~PrecisionScope() { SetX87ControlWord(saved_); }
  PrecisionScope(const PrecisionScope&) = delete;
  PrecisionScope& operator=(const PrecisionScope&) = delete;

 private:
  std::uint16_t saved_;
};

// The rounding as first written, in long double; what it gives depends on the precision
// control. The empty asm hides the value from the optimiser, so that no call is worked out
// while compiling or merged with a call made under another precision.
double LongDoubleRounding(double length) {
  long double l = length;
  asm volatile("" : "+m"(l));
  return static_cast<double>(std::trunc(l / 1e-10L + 0.5L) * 1e-10L);
}

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

// A positive finite double with a random fraction and its biased exponent in [lo, hi].
double RandomDouble(std::mt19937_64& rng, std::uint64_t lo, std::uint64_t hi) {
  const std::uint64_t exponent = lo + rng() % (hi - lo + 1);
  return std::bit_cast<double>(exponent << 52 | (rng() & ((std::uint64_t{1} << 52) - 1)));
}

// Up to `steps` neighbouring doubles on each side of v, v among them.
void AddAround(std::vector<double>& out, double v, int steps) {
  out.push_back(v);
  double up = v;
  double down = v;
  for (int i = 0; i < steps; ++i) {
    up = std::nextafter(up, std::numeric_limits<double>::infinity());
    down = std::nextafter(down, 0.0);
    out.push_back(up);
    out.push_back(down);
  }
}

// Lengths of every kind: 0, infinity and NaNs, any double, the range where the rounding acts,
// the neighbours of halves between multiples of 1e-10, integers, and the ends of the range.
std::vector<double> Lengths() {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  std::vector<double> v = {0.0,
                           -0.0,
                           kInf,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}),
                           std::bit_cast<double>(std::uint64_t{0x7FF800000000ABCD}),
                           std::bit_cast<double>(std::uint64_t{0x7FF0000000000001}),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min()};
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 100000; ++i) {
    v.push_back(RandomDouble(rng, 0, 2046));    // subnormals to the largest double
    v.push_back(RandomDouble(rng, 983, 2020));  // 1e-12 to 1e300
    v.push_back(RandomDouble(rng, 983, 1043));  // 1e-12 to 4e6: where rounding shows
  }
  // Neighbours of the halves (k + 0.5) * 1e-10, for small k and for k over every magnitude
  // up to where a double's spacing passes 1e-10.
  for (std::uint64_t k = 0; k < 20000; ++k) AddAround(v, double(k) * 1e-10 + 5e-11, 6);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t k = rng() % (std::uint64_t{1} << (1 + rng() % 54));
    AddAround(v, double(k) * 1e-10 + 5e-11, 6);
  }
  // The doubles nearest to (k + 1/2) * step whose quotient by the step lies within a few
  // 64-bit units of the half, where the rounding of the quotient decides between k and k + 1:
  // (2k + 1) * kDimStepMantissa rounded to 53 significant bits.
  for (int found = 0; found < 3000;) {
    const std::uint64_t odd = rng() >> rng() % 50 | 1;
    const U128 half = U128{odd} * kDimStepMantissa;
    const auto high = static_cast<std::uint64_t>(half >> 64);
    const int shift =
        (high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(half))) -
        53;
    const U128 m = (half + (U128{1} << (shift - 1))) >> shift;
    const U128 nearest = m << shift;
    if ((nearest > half ? nearest - half : half - nearest) > half >> 61) continue;
    AddAround(v, std::ldexp(double(static_cast<std::uint64_t>(m)), shift + kDimStepExponent - 1),
              2);
    ++found;
  }
  // Integers, and the lengths where the quotient by 1e-10 reaches 2^63 and 2^64: from there
  // adding 0.5 is a tie, then lies below half the last place.
  for (int n = 0; n <= 1023; ++n) AddAround(v, std::ldexp(1.0, n), 2);
  for (int i = 0; i < 20000; ++i) v.push_back(double(rng() >> (11 + rng() % 53)));
  AddAround(v, std::ldexp(1e-10, 63), 3000);
  AddAround(v, std::ldexp(1e-10, 64), 3000);
  AddAround(v, kMax, 3000);
  for (int i = 0; i < 1000; ++i) v.push_back(RandomDouble(rng, 2046, 2046));
  return v;
}

struct Ends {
  double x1, y1, x2, y2;
};

// Coordinates as drawings have them: a few decimals, up to 100 m in millimetres.
std::vector<Ends> Coordinates() {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int> hundredths(-10000000, 10000000);
  const auto c = [&] { return hundredths(rng) / 100.0; };
  std::vector<Ends> v;
  for (int i = 0; i < 100000; ++i) v.push_back({c(), c(), c(), c()});
  return v;
}

// What each length and each pair of ends rounds to, run with the precision control at p.
struct Results {
  std::vector<double> lengths;
  std::vector<double> ends;
};

template <typename Round, typename Measure>
Results RunAt(X87Precision p, const std::vector<double>& lengths, const std::vector<Ends>& ends,
              Round round, Measure measure) {
  Results r;
  r.lengths.reserve(lengths.size());
  r.ends.reserve(ends.size());
  const PrecisionScope scope(p);
  for (const double l : lengths) r.lengths.push_back(round(l));
  for (const Ends& e : ends) r.ends.push_back(measure(e));
  return r;
}

Results Reference(X87Precision p, const std::vector<double>& lengths,
                  const std::vector<Ends>& ends) {
  return RunAt(p, lengths, ends, LongDoubleRounding,
               [](const Ends& e) { return LongDoubleRounding(PointDist(e.x1, e.y1, e.x2, e.y2)); });
}

Results Library(X87Precision p, const std::vector<double>& lengths, const std::vector<Ends>& ends) {
  return RunAt(p, lengths, ends, RoundDimLength,
               [](const Ends& e) { return DimLength(e.x1, e.y1, e.x2, e.y2); });
}

// The cases whose bits differ, reporting the first few; `input` names case i.
template <typename Input>
int Mismatches(const std::vector<double>& got, const std::vector<double>& want, Input input,
               const char* what) {
  int count = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (Bits(got[i]) == Bits(want[i])) continue;
    if (++count <= 5) {
      ADD_FAILURE() << what << " " << input(i) << ": got " << std::hex << Bits(got[i]) << ", want "
                    << Bits(want[i]) << std::dec;
    }
  }
  return count;
}

int Mismatches(const Results& got, const Results& want, const std::vector<double>& lengths,
               const std::vector<Ends>& ends) {
  const auto length = [&](std::size_t i) {
    std::ostringstream os;
    os << testing::PrintToString(lengths[i]) << " (bits " << std::hex << Bits(lengths[i]) << ")";
    return os.str();
  };
  const auto pair = [&](std::size_t i) {
    const Ends& e = ends[i];
    return testing::PrintToString(std::array<double, 4>{e.x1, e.y1, e.x2, e.y2});
  };
  return Mismatches(got.lengths, want.lengths, length, "length") +
         Mismatches(got.ends, want.ends, pair, "ends");
}

TEST(DimLength, StepIsOneTenBillionthInTheExtendedFormat) {
  ASSERT_GE(kDimStepMantissa, std::uint64_t{1} << 63);  // 64 significant bits
  const PrecisionScope scope(X87Precision::k64);
  EXPECT_EQ(std::ldexp(static_cast<long double>(kDimStepMantissa), kDimStepExponent), 1e-10L);
}

TEST(DimLength, EqualsTheExtendedRoundingBitForBit) {
  const std::vector<double> lengths = Lengths();
  const std::vector<Ends> ends = Coordinates();
  const Results want = Reference(X87Precision::k64, lengths, ends);
  const Results got = Library(X87Precision::k64, lengths, ends);
  EXPECT_EQ(Mismatches(got, want, lengths, ends), 0)
      << "of " << lengths.size() << " lengths and " << ends.size() << " pairs of ends";
}

// Each run sets the precision, and the scope puts the caller's control word back.
TEST(DimLength, GivesTheSameBitsAtEveryX87Precision) {
  const std::vector<double> lengths = Lengths();
  const std::vector<Ends> ends = Coordinates();
  const Results want = Reference(X87Precision::k64, lengths, ends);
  const std::uint16_t before = X87ControlWord();
  for (const X87Precision p : kPrecisions) {
    {
      const PrecisionScope scope(p);
      EXPECT_EQ(X87ControlWord() >> 8 & 3u, unsigned(p)) << Name(p);
    }
    EXPECT_EQ(X87ControlWord(), before) << Name(p);
    EXPECT_EQ(Mismatches(Library(p, lengths, ends), want, lengths, ends), 0) << Name(p);
    EXPECT_EQ(X87ControlWord(), before) << Name(p);
    // The cases tell the precisions apart: long double arithmetic gives other bits here.
    if (p != X87Precision::k64) {
      const Results reduced = Reference(p, lengths, ends);
      int differ = 0;
      for (std::size_t i = 0; i < want.ends.size(); ++i) {
        differ += Bits(reduced.ends[i]) != Bits(want.ends[i]);
      }
      EXPECT_GT(differ, 100) << Name(p);
    }
  }
}

// A file of dimensions without text, read and written back, and the same dimensions appended
// without text: the bytes written must not depend on the precision control in force.
TEST(DimLength, WrittenBytesDoNotDependOnTheX87Precision) {
  std::mt19937_64 rng(3);
  std::uniform_int_distribution<int> tenths(0, 300000);  // up to 30 m in millimetres
  std::vector<std::pair<int, int>> ends(3000);
  for (auto& [x, y] : ends) x = tenths(rng), y = tenths(rng);
  const auto decimal = [](int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  };
  std::string file;
  for (const auto& [x, y] : ends) {
    file += "msg\n0 0 " + decimal(x) + " " + decimal(y) + "\ncs 0 0 1 0 \"\n";
  }
  const std::u16string text(file.begin(), file.end());

  // Under the old long double rounding, the texts of some of these lengths change with the
  // precision: the bytes below would differ.
  int texts = 0;
  for (const auto& [x, y] : ends) {
    std::array<std::u16string, 2> shown;
    for (int k = 0; k < 2; ++k) {
      const PrecisionScope scope(k == 0 ? X87Precision::k64 : X87Precision::k53);
      shown[k] = DblStr(LongDoubleRounding(PointDist(0, 0, x / 10.0, y / 10.0)));
    }
    texts += shown[0] != shown[1];
  }
  EXPECT_GE(texts, 10);

  const auto bytes = [&](X87Precision p) {
    TJGdata jg;
    jg.MaxThreads = 1;  // every length is computed on this thread, under the scope
    const PrecisionScope scope(p);
    jg.ReadText(text);
    EXPECT_EQ(jg.EntDimN, int(ends.size()));
    if (jg.EntDimN > 0) {
      EXPECT_EQ(jg.EntDim[0].txt.st, u"");
    }
    for (const auto& [x, y] : ends) jg.A_Dim(0, 0, x / 10.0, y / 10.0, 0, 0, 1, 0, u"");
    WriteEntities(jg);
    return jg.OutputBytes();
  };
  const std::string at64 = bytes(X87Precision::k64);
  EXPECT_GT(at64.size(), 2 * ends.size() * 20);
  for (const X87Precision p : {X87Precision::k53, X87Precision::k24}) {
    EXPECT_TRUE(bytes(p) == at64) << Name(p);
  }
}

}  // namespace
}  // namespace vorn

#endif
