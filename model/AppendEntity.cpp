// One append call for every kind: the table of each kind's append operation, the checks of its
// arguments, and the rule that left an entity out.
#include <vorn/Append.h>
#include <vorn/Entities.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace vorn {
namespace {

// A number that stands for an int argument, when it is a whole number in the range of int.
std::optional<int> Whole(double v) {
  if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) ||
      std::trunc(v) != v)
    return std::nullopt;
  return static_cast<int>(v);
}

// One append operation: its form, the places of its int arguments among the numbers, the rule
// its refusal is counted under, and the call, given the int arguments checked.
struct TAppender {
  TAppendForm form;
  int integer = -1;  // the place of its int argument, or -1 for none
  TLeftOut rule = TLeftOut::NonFinite;
  void (*call)(TJGdata& jg, const double* v, int whole, std::u16string&& text) = nullptr;
};

constexpr std::array<TAppender, kSolidG + 1> kAppenders = [] {
  std::array<TAppender, kSolidG + 1> a{};
  using R = TLeftOut;
  a[kLine] = {{true, 4, false}, -1, R::LineShape, [](TJGdata& jg, const double* v, int, auto&&) {
                jg.A_Line(v[0], v[1], v[2], v[3]);
              }};
  a[kCircle] = {
      {true, 3, false}, -1, R::CircleShape, [](TJGdata& jg, const double* v, int, auto&&) {
        jg.A_Circle(v[0], v[1], v[2]);
      }};
  a[kArc] = {{true, 7, false}, -1, R::ArcShape, [](TJGdata& jg, const double* v, int, auto&&) {
               jg.A_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
             }};
  a[kText] = {{true, 5, true},
              0,
              R::TextShape,
              [](TJGdata& jg, const double* v, int no, std::u16string&& t) {
                jg.A_Text(no, v[1], v[2], v[3], v[4], std::move(t));
              }};
  a[kPoint] = {{true, 2, false}, -1, R::NonFinite, [](TJGdata& jg, const double* v, int, auto&&) {
                 jg.A_Ten(v[0], v[1]);
               }};
  a[kMark] = {{true, 5, false}, 4, R::NonFinite, [](TJGdata& jg, const double* v, int cod, auto&&) {
                jg.A_Mark(v[0], v[1], v[2], v[3], cod);
              }};
  a[kDim] = {
      {true, 8, true}, -1, R::DimShape, [](TJGdata& jg, const double* v, int, std::u16string&& t) {
        jg.A_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], std::move(t));
      }};
  a[kSolid2] = {
      {true, 4, false}, -1, R::Solid2Shape, [](TJGdata& jg, const double* v, int, auto&&) {
        jg.A_Solid2(v[0], v[1], v[2], v[3]);
      }};
  a[kSolid3] = {
      {true, 6, false}, -1, R::Solid3Shape, [](TJGdata& jg, const double* v, int, auto&&) {
        jg.A_Solid3(v[0], v[1], v[2], v[3], v[4], v[5]);
      }};
  a[kSolid4] = {
      {true, 8, false}, -1, R::Solid4Shape, [](TJGdata& jg, const double* v, int, auto&&) {
        jg.A_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      }};
  a[kSolidC] = {
      {true, 8, false}, 7, R::SolidCShape, [](TJGdata& jg, const double* v, int fl, auto&&) {
        jg.A_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], fl);
      }};
  a[kSolidE] = {
      {true, 8, false}, 7, R::SolidEShape, [](TJGdata& jg, const double* v, int fl, auto&&) {
        jg.A_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], fl);
      }};
  a[kSolidO] = {{true, 8, false}, -1, R::RingShape, [](TJGdata& jg, const double* v, int, auto&&) {
                  jg.A_SolidO(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                }};
  a[kSolidG] = {{true, 8, false}, -1, R::RingShape, [](TJGdata& jg, const double* v, int, auto&&) {
                  jg.A_SolidG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                }};
  return a;
}();

const TAppender* AppenderOf(int kind) {
  if (kind < 0 || kind > kSolidG) return nullptr;
  const TAppender& a = kAppenders[static_cast<std::size_t>(kind)];
  return a.form.appendable ? &a : nullptr;
}

}  // namespace

TAppendForm AppendForm(int kind) {
  const TAppender* a = AppenderOf(kind);
  return a != nullptr ? a->form : TAppendForm{};
}

TAppended AppendEntity(TJGdata& jg, int kind, std::span<const double> values, std::u16string text) {
  const TAppender* a = AppenderOf(kind);
  if (a == nullptr) return {TAppendStatus::NotAppendable};
  if (values.size() != static_cast<std::size_t>(a->form.numbers))
    return {TAppendStatus::WrongCount};
  int whole = 0;
  if (a->integer >= 0) {
    const std::optional<int> v = Whole(values[static_cast<std::size_t>(a->integer)]);
    if (!v) return {TAppendStatus::NotWhole};
    whole = *v;
  }
  if (a->form.text && !HoldsNoControl(text)) return {TAppendStatus::ControlText};
  const int before = jg.EntN;
  a->call(jg, values.data(), whole, a->form.text ? std::move(text) : std::u16string());
  if (jg.EntN > before) return {TAppendStatus::Stored};
  // The append operations refuse what their writer's rule refuses; a number that is not finite
  // is counted as the loss report counts it.
  bool finite = true;
  for (const double v : values) finite = finite && std::isfinite(v);
  return {TAppendStatus::LeftOut, finite ? a->rule : TLeftOut::NonFinite};
}

}  // namespace vorn
