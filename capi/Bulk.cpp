// Many entries in one call: the kinds and attributes of a run of entries, their geometry rows,
// and every row or text of one kind, into the caller's arrays or as tables the handle owns. A
// client in a language whose calls into C cost much (Python, .NET) walks a drawing with a few
// of these instead of a few calls per entry.
#include <vorn/Entities.h>
#include <vorn/Utf8.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "Fields.h"
#include "Handle.h"

namespace vorn::capi {
namespace {

// The entries first .. first + count - 1 of the reading order; VORN_E_INDEX when the run
// leaves it.
std::span<const TEntNo> Run(const TJGdata& jg, int32_t first, int32_t count) {
  const auto order = ReadingOrder(jg);
  if (first < 0 || count < 0 || static_cast<std::size_t>(first) > order.size() ||
      static_cast<std::size_t>(count) > order.size() - static_cast<std::size_t>(first))
    Fail(VORN_E_INDEX, "entries " + std::to_string(first) + " .. " +
                           std::to_string(static_cast<int64_t>(first) + count - 1) +
                           " are not among " + std::to_string(order.size()));
  return order.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

// The number of geometry numbers of a kind code; VORN_E_KIND for a code that names none.
std::size_t RowLength(int32_t kind) {
  return FieldsOfKind(kind).size();
}

// Calls f(index, record) for every entry of the kind, in reading order, with its entry index.
template <class Model, class F>
void ForEachOfKind(Model& jg, int32_t kind, F&& f) {
  const auto order = ReadingOrder(jg);
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i].yn != kind) continue;
    VisitEntry(jg, order[i], [&](EntKind, auto&, auto& r) { f(static_cast<int32_t>(i), r); });
  }
}

// The number of entries of the kind.
int32_t CountOfKind(const TJGdata& jg, int32_t kind) {
  int32_t n = 0;
  ForEachOfKind(jg, kind, [&](int32_t, const auto&) { ++n; });
  return n;
}

// Hands out the array of a table when the caller asks for it (out not null); null for an
// empty one.
template <class T>
void Table(const T** out, const std::vector<T>& array) {
  if (out != nullptr) *out = array.empty() ? nullptr : array.data();
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;
using vorn::EntKind;

extern "C" {

vorn_status vorn_entries(vorn_model* model, int32_t first, int32_t count, int32_t* kinds,
                         vorn_attr* attrs) {
  return Guard(model, [&](vorn_model& m) {
    for (const vorn::TEntNo e : Run(*m.jg, first, count)) {
      int32_t kind = 0;
      vorn_attr attr{};
      vorn::VisitEntry(*m.jg, e, [&](EntKind k, const vorn::TEntAttr& a, auto&) {
        kind = k;
        attr = AttrOf(a);
      });
      if (kinds != nullptr) *kinds++ = kind;
      if (attrs != nullptr) *attrs++ = attr;
    }
  });
}

vorn_status vorn_entries_geometry(vorn_model* model, int32_t first, int32_t count, double* values,
                                  int64_t capacity, int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    int64_t& n = Arg(size, "size");
    const auto run = Run(*m.jg, first, count);
    n = 0;
    for (const vorn::TEntNo e : run)
      vorn::VisitEntry(*m.jg, e,
                       [&](EntKind k, auto&, auto&) { n += static_cast<int64_t>(RowLength(k)); });
    if (capacity < n)
      Fail(VORN_E_BUFFER, "the entries have " + std::to_string(n) + " numbers, room for " +
                              std::to_string(capacity));
    double* out = n == 0 ? values : &Arg(values, "values");
    for (const vorn::TEntNo e : run)
      vorn::VisitEntry(*m.jg, e, [&](EntKind, auto&, const auto& r) { out = RowOut(r, out); });
  });
}

vorn_status vorn_kind_counts(vorn_model* model, int32_t* counts, int32_t capacity) {
  return Guard(model, [&](vorn_model& m) {
    if (capacity < 0) Fail(VORN_E_ARGUMENT, "capacity is negative");
    if (capacity == 0) return;
    int32_t* out = &Arg(counts, "counts");
    std::fill_n(out, capacity, 0);
    for (const vorn::TEntNo e : vorn::ReadingOrder(*m.jg)) {
      int32_t kind = 0;
      vorn::VisitEntry(*m.jg, e, [&](EntKind k, auto&, auto&) { kind = k; });
      if (kind < capacity) ++out[kind];
    }
  });
}

vorn_status vorn_kind_entries(vorn_model* model, int32_t kind, int32_t* indexes, double* values,
                              int32_t capacity, int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& n = Arg(count, "count");
    RowLength(kind);
    n = CountOfKind(*m.jg, kind);
    if (capacity < n)
      Fail(VORN_E_BUFFER, "the model has " + std::to_string(n) + " entries of kind " +
                              std::to_string(kind) + ", room for " + std::to_string(capacity));
    ForEachOfKind(*m.jg, kind, [&](int32_t index, const auto& r) {
      if (indexes != nullptr) *indexes++ = index;
      if (values != nullptr) values = RowOut(r, values);
    });
  });
}

vorn_status vorn_set_kind_geometry(vorn_model* model, int32_t kind, const double* values,
                                   int32_t count) {
  return Guard(model, [&](vorn_model& m) {
    const std::size_t length = RowLength(kind);
    const int32_t n = CountOfKind(*m.jg, kind);
    if (count != n)
      Fail(VORN_E_ARGUMENT, "the model has " + std::to_string(n) + " entries of kind " +
                                std::to_string(kind) + ", not " + std::to_string(count));
    if (n == 0) return;
    const double* in = &Arg(values, "values");
    // Every integer field is checked before any record changes, so that a bad one leaves the
    // model as it was.
    const auto fields = FieldsOfKind(kind);
    for (int32_t row = 0; row < n; ++row)
      for (std::size_t k = 0; k < length; ++k)
        if (fields[k].role == vorn::TFieldRole::Code)
          WholeNumber(in[static_cast<std::size_t>(row) * length + k], "an integer field");
    ForEachOfKind(*m.jg, kind, [&](int32_t, auto& r) {
      r = WithRow(r, in);
      in += length;
    });
  });
}

vorn_status vorn_kind_table(vorn_model* model, int32_t kind, const int32_t** indexes,
                            const double** values, int32_t* rows, int32_t* width) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& rowsOut = Arg(rows, "rows");
    int32_t& widthOut = Arg(width, "width");
    const std::size_t length = RowLength(kind);
    const auto n = static_cast<std::size_t>(CountOfKind(*m.jg, kind));
    vorn_model::Table& t = m.table;
    t.ints.assign(indexes != nullptr ? n : 0, 0);
    t.values.assign(values != nullptr ? n * length : 0, 0.0);
    std::size_t row = 0;
    ForEachOfKind(*m.jg, kind, [&](int32_t index, const auto& r) {
      if (indexes != nullptr) t.ints[row] = index;
      if (values != nullptr) RowOut(r, t.values.data() + row * length);
      ++row;
    });
    rowsOut = static_cast<int32_t>(n);
    widthOut = static_cast<int32_t>(length);
    Table(indexes, t.ints);
    Table(values, t.values);
  });
}

vorn_status vorn_entries_table(vorn_model* model, int32_t first, int32_t count,
                               const int32_t** kinds, const vorn_attr** attrs,
                               const int64_t** starts, const double** values) {
  return Guard(model, [&](vorn_model& m) {
    const auto run = Run(*m.jg, first, count);
    vorn_model::Table& t = m.table;
    t.ints.assign(kinds != nullptr ? run.size() : 0, 0);
    t.attrs.assign(attrs != nullptr ? run.size() : 0, vorn_attr{});
    t.starts.assign(run.size() + 1, 0);
    for (std::size_t k = 0; k < run.size(); ++k) {
      std::size_t length = 0;
      vorn::VisitEntry(*m.jg, run[k], [&](EntKind kind, const vorn::TEntAttr& a, auto&) {
        if (kinds != nullptr) t.ints[k] = kind;
        if (attrs != nullptr) t.attrs[k] = AttrOf(a);
        length = RowLength(kind);
      });
      t.starts[k + 1] = t.starts[k] + static_cast<int64_t>(length);
    }
    t.values.assign(values != nullptr ? static_cast<std::size_t>(t.starts.back()) : 0, 0.0);
    if (values != nullptr) {
      for (std::size_t k = 0; k < run.size(); ++k)
        vorn::VisitEntry(*m.jg, run[k], [&](EntKind, auto&, const auto& r) {
          RowOut(r, t.values.data() + t.starts[k]);
        });
    }
    Table(kinds, t.ints);
    Table(attrs, t.attrs);
    Table(starts, t.starts);
    Table(values, t.values);
  });
}

vorn_status vorn_kind_texts(vorn_model* model, int32_t kind, int32_t field, int32_t* count,
                            const char** texts, int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& n = Arg(count, "count");
    const char*& out = Arg(texts, "texts");
    TextFieldName(kind, field);
    std::string joined;
    n = 0;
    ForEachOfKind(*m.jg, kind, [&](int32_t, const auto& r) {
      joined += vorn::ToUtf8(*TextField(r, field));
      joined += '\0';
      ++n;
    });
    out = HandOut(m, std::move(joined));
    if (size != nullptr) *size = static_cast<int64_t>(m.out.size());
  });
}

}  // extern "C"
