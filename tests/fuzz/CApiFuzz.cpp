// Random calls with random arguments through the C interface on a model read from the fuzzer's
// bytes: whatever a caller passes, every call returns a known status, with a message exactly
// when it failed, and no call crashes or trips a sanitizer. A write-back that succeeds must
// read again, and reading and writing it settles.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "vorn.h"

namespace {

using vorn::fuzz::Require;

// The status of a call, checked against the rules of the interface.
vorn_status Check(vorn_model* m, vorn_status s) {
  // Takes VORN_OK as the lowest status and VORN_E_REFUSED as the highest, so a status added beyond
  // either end fails here until the bounds move.
  Require(s >= VORN_OK && s <= VORN_E_REFUSED, "a known status");
  Require(s != VORN_E_INTERNAL && s != VORN_E_MEMORY, "no fault inside the library");
  // Compares both ways: a failure without a message stops the run, and so does a success that
  // leaves an earlier failure's message standing. The message belongs to the handle's latest call,
  // so Check must run before the next call on m.
  Require((s == VORN_OK) == (std::strlen(vorn_last_error(m)) == 0),
          "a message exactly after a failure");
  return s;
}

// A pointer to the object, or, now and then, null.
template <class T>
T* MaybeNull(FuzzedDataProvider& in, T* p) {
  // Null comes up for one value in sixteen. Once the input is used up the provider returns the
  // lower bound, 0, so pointers drawn after that are null.
  return in.ConsumeIntegralInRange(0, 15) == 0 ? nullptr : p;
}

// Bytes read and written back with the default options through a fresh handle.
std::string Rewrite(const std::string& bytes) {
  // A fresh handle keeps the settings and writer state of the fuzzed model out of the comparison.
  vorn_model* m = vorn_create();
  Require(vorn_read_bytes(m, bytes.data(), static_cast<int64_t>(bytes.size()), nullptr) == VORN_OK,
          "written bytes read again");
  const char* out = nullptr;
  int64_t n = 0;
  Require(vorn_write_bytes(m, nullptr, nullptr, &out, &n) == VORN_OK, "and are written again");
  // Copied by length, so a NUL would not cut it short, and before vorn_free, because out is not
  // the caller's to free and may go with the handle.
  std::string again(out, static_cast<std::size_t>(n));
  vorn_free(m);
  return again;
}

// A write-back in memory that succeeded reads again. Written with the default walk from a reset
// writer, it is written again as the same bytes.
void RequireRereads(const char* bytes, int64_t size, const vorn_write_options& options) {
  const std::string written(bytes, static_cast<std::size_t>(size));
  // Runs for every set of options, since reading again is required of each successful write; the
  // comparison below is narrower.
  const std::string again = Rewrite(written);
  // Rewrite writes with the default options, so equal bytes can be expected only when the first
  // write used the same walk and did not continue from earlier writer state.
  if (options.polylines == VORN_POLYLINES_IN_PLACE && options.reset_writer != 0)
    Require(again == written, "a write-back of the write-back gives the same bytes");
}

void OneCall(FuzzedDataProvider& in, vorn_model* m) {
  int32_t count = 0;
  int32_t n = 0;
  // Reaches below zero and, on small models, past the last entry. With input left this draw uses
  // up a byte (45 gives -2 + 45 % 43 = 0), which is what makes the caller's loop end.
  const int32_t index = in.ConsumeIntegralInRange<int32_t>(-2, 40);
  // Two elements more than an entry's geometry may have, so the oversized counts of case 3 still
  // describe readable memory and a sanitizer report would point at the library.
  double values[VORN_GEOMETRY_MAX + 2] = {};
  const char* text = nullptr;
  int64_t size = 0;
  vorn_attr attr{};
  // Values 15 to 17 have no case of their own and fall to the default, so the write-back gets
  // three of the eighteen draws.
  switch (in.ConsumeIntegralInRange(0, 17)) {
    case 0:
      Check(m, vorn_entry_kind(m, index, MaybeNull(in, &n)));
      break;
    case 1:
      if (Check(m, vorn_entry_attr(m, index, &attr)) == VORN_OK) {
        attr.layer_group = in.ConsumeIntegral<int32_t>();
        attr.flags = in.ConsumeIntegral<int32_t>();
      }
      // Called even when the attributes could not be read, so the setter also meets a bad index.
      Check(m, vorn_set_entry_attr(m, index, MaybeNull(in, &attr)));
      break;
    case 2: {
      // Stays within the array, because the library may fill as many values as the capacity
      // claims; -1 tries a negative one.
      const int32_t capacity = in.ConsumeIntegralInRange<int32_t>(-1, VORN_GEOMETRY_MAX);
      Check(m, vorn_entry_geometry(m, index, MaybeNull(in, values), capacity, &count));
      break;
    }
    case 3: {
      count = in.ConsumeIntegralInRange<int32_t>(-1, VORN_GEOMETRY_MAX + 2);
      for (double& v : values) v = in.ConsumeFloatingPoint<double>();
      Check(m, vorn_set_entry_geometry(m, index, MaybeNull(in, values), count));
      break;
    }
    case 4:
      Check(m, vorn_entry_text(m, index, in.ConsumeIntegralInRange(-1, 2), MaybeNull(in, &text),
                               MaybeNull(in, &n)));
      break;
    case 5: {
      const std::string t = in.ConsumeRandomLengthString(40);
      Check(m, vorn_set_entry_text(m, index, in.ConsumeIntegralInRange(-1, 2),
                                   MaybeNull(in, t.c_str())));
      break;
    }
    case 6: {
      const int32_t kind = in.ConsumeIntegralInRange<int32_t>(-1, 17);
      count = in.ConsumeIntegralInRange<int32_t>(-1, 9);
      // About three values in four are small whole numbers. Doubles drawn from the full range are
      // nearly all huge and would seldom give an entity of ordinary size.
      for (double& v : values)
        v = in.ConsumeIntegralInRange(0, 3) == 0 ? in.ConsumeFloatingPoint<double>()
                                                 : in.ConsumeIntegralInRange(-100, 100);
      const std::string t = in.ConsumeRandomLengthString(20);
      Check(m, vorn_append(m, kind, MaybeNull(in, values), count, MaybeNull(in, t.c_str())));
      break;
    }
    case 7: {
      const int32_t a = in.ConsumeIntegral<int32_t>();
      const int32_t b = in.ConsumeIntegralInRange<int32_t>(-1, 2);
      const double d = in.ConsumeFloatingPoint<double>();
      switch (in.ConsumeIntegralInRange(0, 11)) {
        case 0:
          Check(m, vorn_a_layer_group(m, a));
          break;
        case 1:
          Check(m, vorn_a_layer(m, a));
          break;
        case 2:
          Check(m, vorn_a_colour(m, a, b));
          break;
        case 3:
          Check(m, vorn_a_line_type(m, a, b));
          break;
        case 4:
          Check(m, vorn_a_width(m, a));
          break;
        case 5:
          Check(m, vorn_a_text_size(m, a, d, d, d, a, b));
          break;
        case 6:
          Check(m, vorn_a_base_point(m, a));
          break;
        case 7:
          Check(m, vorn_a_font(m, in.ConsumeRandomLengthString(12).c_str()));
          break;
        case 8:
          Check(m, vorn_a_point_colour(m, a, b));
          break;
        case 9:
          Check(m, vorn_a_solid_colour(m, a));
          break;
        case 10:
          Check(m, vorn_a_solid_rgb(m, a, b, a));
          break;
        default:
          Check(m, vorn_a_flags(m, a));
          break;
      }
      break;
    }
    case 8:
      Check(m, vorn_list_texts(m, MaybeNull(in, &count), MaybeNull(in, &text), &size));
      break;
    case 9:
    case 10: {
      std::vector<uint8_t> flags = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange(0, 8));
      // The size or one less, never more, so the call is not told of flags that do not exist:
      // three flags give 3 or 2, none give 0 or -1. It uses the real size because ConsumeBytes
      // returns fewer bytes when the input runs short.
      const auto flagCount = static_cast<int32_t>(flags.size()) + in.ConsumeIntegralInRange(-1, 0);
      uint8_t* p = flags.empty() ? nullptr : flags.data();
      if (in.ConsumeBool())
        Check(m, vorn_preview_texts(m, p, flagCount, &count, &text, &size));
      else
        Check(m, vorn_convert_texts(m, p, flagCount));
      break;
    }
    case 11:
      Check(m, vorn_layer_name(m, in.ConsumeIntegralInRange(-1, 16),
                               in.ConsumeIntegralInRange(-1, 16), MaybeNull(in, &text)));
      break;
    case 12: {
      std::vector<int32_t> at(in.ConsumeIntegralInRange<std::size_t>(0, 6));
      // Positions may repeat, come in any order, be negative or lie past the end.
      for (int32_t& i : at) i = in.ConsumeIntegralInRange<int32_t>(-1, 40);
      count = static_cast<int32_t>(at.size()) + in.ConsumeIntegralInRange(-1, 0);
      Check(m, vorn_remove_entries(m, at.empty() ? nullptr : at.data(), count));
      break;
    }
    case 13:
      count = in.ConsumeIntegralInRange<int32_t>(-1, 4);
      if (in.ConsumeBool())
        Check(m, vorn_insert_appended(m, index, count));
      else
        Check(m, vorn_replace_entry(m, index, count));
      break;
    case 14: {
      vorn_settings settings;
      vorn_settings_init(&settings);
      vorn_text_size table{};
      Check(m, vorn_get_settings(m, MaybeNull(in, &settings)));
      Check(m, vorn_size_table(m, in.ConsumeIntegralInRange(-1, 11), MaybeNull(in, &table)));
      Check(m, vorn_current_font(m, MaybeNull(in, &text)));
      Check(m, vorn_set_output_encoding(m, in.ConsumeIntegralInRange(-1, 3)));
      break;
    }
    default: {
      vorn_write_options options;
      vorn_write_options_init(&options);
      options.polylines = in.ConsumeIntegralInRange(-1, 3);
      // Set for three values in four, so that the byte comparison in RequireRereads is reached
      // often.
      options.reset_writer = in.ConsumeIntegralInRange(0, 3) != 0;
      options.poll_escape = in.ConsumeBool();
      options.refuse_blocks = in.ConsumeBool();
      options.refuse_losses = in.ConsumeBool();
      vorn_write_report report;
      vorn_write_report_init(&report);
      if (in.ConsumeBool()) {
        // The check reports what the write-back would, and writes nothing.
        Check(m, vorn_check_write(m, &options, &report));
        vorn_write_report written;
        // A second report keeps the check's figures intact for the comparison. Nothing may change
        // the model or the options between the two calls, or the figures could rightly differ.
        vorn_write_report_init(&written);
        const vorn_status s = Check(m, vorn_write_bytes(m, &options, &written, &text, &size));
        Require((s == VORN_E_REFUSED) == (report.refused != 0), "the check foretells a refusal");
        // Compared whatever the status, so the counts must agree for a refused write too.
        Require(
            written.left_out == report.left_out && written.texts_not_held == report.texts_not_held,
            "the check counts what the write-back counts");
        // Both ranges run past their ends on purpose. The written text is read after this call, so
        // the query must leave that buffer alone.
        Check(m, vorn_left_out_count(m, in.ConsumeIntegralInRange(-1, 16),
                                     in.ConsumeIntegralInRange(-1, VORN_RULE_COUNT), &count));
        if (s == VORN_OK) RequireRereads(text, size, options);
      } else if (Check(m, vorn_write_bytes(m, &options, &report, &text, &size)) == VORN_OK) {
        RequireRereads(text, size, options);
      }
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // The count pointer is null as well, so this also fixes that the handle is examined first.
  Require(vorn_entry_count(nullptr, nullptr) == VORN_E_NULL_HANDLE, "a null handle is refused");
  vorn_model* m = vorn_create();
  // A backslash followed by another character ends this string early, and what remains drives the
  // calls. Without one, an input of up to 4096 bytes is all file and no call follows.
  const std::string bytes = in.ConsumeRandomLengthString(4096);
  vorn_read_report report;
  vorn_read_report_init(&report);
  // A failed read is allowed: the calls then run on whatever model the handle holds.
  Check(m, vorn_read_bytes(m, bytes.data(), static_cast<int64_t>(bytes.size()), &report));
  while (in.remaining_bytes() > 0) OneCall(in, m);
  int32_t count = 0;
  // With valid arguments the count must succeed whatever went before, including a failed read, so
  // a handle left unusable shows up here.
  Require(vorn_entry_count(m, &count) == VORN_OK && count >= 0, "the count after the calls");
  vorn_free(m);
  return 0;
}
