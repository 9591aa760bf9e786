// The run-time tables of the record descriptions of <vorn/Fields.h>: each record type's
// geometry numbers and texts with their names joined to their part's, and the points among
// them.
#include <vorn/Entities.h>
#include <vorn/Fields.h>

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

namespace vorn {

namespace {

template <class R>
struct TTag {};

// The tables of one record type. The names stand in a deque, which keeps each string where it
// is as more are added, so that the views of the fields stay valid; a table is built in place
// and never copied.
class TTable {
 public:
  template <class R>
  explicit TTable(TTag<R>) {
    Collect<R>("");
    for (std::size_t i = 0; i + 1 < fields_.size(); ++i) {
      const TFieldRole role = fields_[i].role;
      if (role != TFieldRole::PointX && role != TFieldRole::VectorX) continue;
      // The builders declare a point or vector as its x and then its y.
      fields_[i].partner = static_cast<int>(i + 1);
      fields_[i + 1].partner = static_cast<int>(i);
      if (role == TFieldRole::PointX)
        points_.push_back({static_cast<int>(i), static_cast<int>(i + 1)});
    }
  }
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  std::span<const TFieldInfo> Fields() const { return fields_; }
  std::span<const TPointFields> Points() const { return points_; }
  std::span<const TTextInfo> Texts() const { return texts_; }

 private:
  // Appends the fields of a record of type R, each name after prefix; a part's fields are
  // named by the part and the member.
  template <class R>
  void Collect(const std::string& prefix) {
    using D = RecordFields<R>;
    if constexpr (CompositeRecord<R>) {
      std::apply(
          [&](const auto&... part) {
            (Collect<typename std::remove_cvref_t<decltype(part)>::Part>(
                 prefix + std::string(part.name) + "."),
             ...);
          },
          D::kParts);
    } else {
      std::apply([&](const auto&... field) { (Add(prefix, field), ...); }, D::kGeometry);
      std::apply([&](const auto&... field) { (AddText(prefix, field), ...); }, D::kTexts);
    }
  }

  template <class R, class M>
  void Add(const std::string& prefix, const TGeometryField<R, M>& field) {
    const std::string& name = names_.emplace_back(prefix + std::string(field.name));
    fields_.push_back({name, field.role, -1, std::is_same_v<M, int>});
  }

  template <class R>
  void AddText(const std::string& prefix, const TTextField<R>& field) {
    texts_.push_back({names_.emplace_back(prefix + std::string(field.name)), field.role});
  }

  std::deque<std::string> names_;
  std::vector<TFieldInfo> fields_;
  std::vector<TPointFields> points_;
  std::vector<TTextInfo> texts_;
};

template <class R>
const TTable& TableOf() {
  static const TTable table{TTag<R>{}};
  return table;
}

// Calls f(TableOf<record of the kind>()) for a kind code; false for a code that names none.
template <class F>
bool WithKindTable(int kind, F&& f) {
  return entities_detail::AnyKind([&](auto k) {
    if (kind != decltype(k)::value) return false;
    f(TableOf<typename KindTraits<decltype(k)::value>::Record>());
    return true;
  });
}

}  // namespace

std::span<const TFieldInfo> KindFields(int kind) {
  std::span<const TFieldInfo> fields;
  WithKindTable(kind, [&](const TTable& t) { fields = t.Fields(); });
  return fields;
}

std::span<const TPointFields> KindPoints(int kind) {
  std::span<const TPointFields> points;
  WithKindTable(kind, [&](const TTable& t) { points = t.Points(); });
  return points;
}

std::span<const TTextInfo> KindTexts(int kind) {
  std::span<const TTextInfo> texts;
  WithKindTable(kind, [&](const TTable& t) { texts = t.Texts(); });
  return texts;
}

}  // namespace vorn
