// The model handle behind vorn.h, and the guard every entry point runs its work in: no
// exception leaves it, each failure becomes a status code and a message kept on the handle.
#pragma once

#include <vorn/Diff.h>
#include <vorn/Gaibu.h>
#include <vorn/Transform.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vorn.h"

struct vorn_model {
  std::unique_ptr<vorn::TJGdata> jg = std::make_unique<vorn::TJGdata>();
  std::string error;  // what vorn_last_error gives
  std::string out;    // the text or bytes last handed out
  // The arrays of the tables last handed out (vorn_kind_table, vorn_entries_table).
  struct Table {
    std::vector<int32_t> ints;
    std::vector<vorn_attr> attrs;
    std::vector<int64_t> starts;
    std::vector<double> values;
  } table;
  vorn::TSaveResult saved;  // of the last vorn_write_file
  // The report of the last read, whose risks a write-back judges; none for a model never read.
  std::optional<vorn::TReadReport> read;
  vorn::WriteBackReport written;       // of the last write-back or check
  vorn::TTransformReport transformed;  // of the last transform
  // The field and value vorn_carried_at handed out last.
  std::pair<std::string, std::string> carried;
  vorn::TDiff diff;  // of the last vorn_diff, whose entries and fields it hands out
  // What every model the handle holds is given (Configure): the thread limit and the progress
  // callback with its user pointer.
  int32_t maxThreads = 0;
  vorn_progress_fn progress = nullptr;
  void* progressUser = nullptr;
  // A call on the handle is running: a call from within its progress callback is refused, and a
  // vorn_free from there waits for the call to return (freeLater).
  bool busy = false;
  bool freeLater = false;
};

namespace vorn::capi {

// A failure inside a call: the status the call returns and the message kept for it.
struct Failure {
  vorn_status status;
  std::string message;
};

[[noreturn]] inline void Fail(vorn_status status, std::string message) {
  throw Failure{status, std::move(message)};
}

// Keeps the message of a failure on the handle and gives its status. Should the message not
// fit in memory, the status still goes back, with an empty message.
inline vorn_status Keep(vorn_model& m, vorn_status status, std::string_view message) noexcept {
  try {
    m.error.assign(message);
  } catch (...) {
    m.error.clear();
  }
  return status;
}

// Runs work(model) for an entry point: VORN_OK when it returns, else the status of what it
// threw, with its message kept on the handle. A null handle does no work, nor does a handle
// whose call is running (a call from its progress callback): VORN_E_BUSY, no message kept. The
// last message stays until the work is done, so that the work may read it as an argument.
// Should a vorn_free have come from the callback, the handle is freed when the work is done.
template <class F>
vorn_status Guard(vorn_model* m, F&& work) noexcept {
  if (m == nullptr) return VORN_E_NULL_HANDLE;
  if (m->busy) return VORN_E_BUSY;
  m->busy = true;
  vorn_status status = VORN_OK;
  try {
    work(*m);
    m->error.clear();
  } catch (const Failure& f) {
    status = Keep(*m, f.status, f.message);
  } catch (const std::bad_alloc&) {
    status = Keep(*m, VORN_E_MEMORY, "memory ran out");
  } catch (const std::exception& e) {
    status = Keep(*m, VORN_E_INTERNAL, e.what());
  } catch (...) {
    status = Keep(*m, VORN_E_INTERNAL, "an unknown fault");
  }
  m->busy = false;
  if (m->freeLater) delete m;
  return status;
}

// Runs work for a call without a handle: VORN_OK when it returns, else the status of what it
// threw. There is no handle to keep a message on.
template <class F>
vorn_status Unguarded(F&& work) noexcept {
  try {
    work();
    return VORN_OK;
  } catch (const Failure& f) {
    return f.status;
  } catch (const std::bad_alloc&) {
    return VORN_E_MEMORY;
  } catch (...) {
    return VORN_E_INTERNAL;
  }
}

// Gives a model the handle's thread limit and progress callback: every model the handle holds
// has them, the one a read makes included.
void Configure(vorn_model& m, TJGdata& jg);

// The object a pointer argument names; VORN_E_ARGUMENT for a null one.
template <class T>
T& Arg(T* p, const char* name) {
  if (p == nullptr) Fail(VORN_E_ARGUMENT, std::string(name) + " is null");
  return *p;
}

// The second model of a call that takes two: the model itself may be given, another handle
// must not be running a call of its own (its progress callback made this one): VORN_E_BUSY.
const vorn_model& OtherModel(const vorn_model& self, const vorn_model* other, const char* name);

// A number that stands for an integer field: it must be whole and in the range of int32_t.
int32_t WholeNumber(double v, const char* name);

// The count entry indexes at indexes, each checked to name an entry of the model's reading
// order: VORN_E_ARGUMENT for a negative count or a null array with a count, VORN_E_INDEX for an
// index that names no entry.
std::span<const int32_t> EntryIndexes(const vorn_model& m, const int32_t* indexes, int32_t count);

// A UTF-8 argument as UTF-16; VORN_E_TEXT when it is not valid UTF-8. Every call takes its text
// arguments with it before it hands anything out, so that a text the handle handed out can be
// passed straight back.
std::u16string Utf16Arg(const char* text, const char* name);

// The refusals of values the file cannot carry, VORN_E_ARGUMENT: a layer group or layer outside
// 0..15 (what names them, "layer groups" or "layers"), a text with a control character.
[[noreturn]] void LayerRefused(const char* what, int32_t n);
[[noreturn]] void ControlRefused(const char* name);

// Copies the first numbers of a report's list (line numbers, entry indexes) into the fixed
// array of a struct; gives how many.
inline int32_t Listed(const std::vector<int>& list, int32_t (&out)[VORN_LISTED]) {
  const std::size_t listed = std::min<std::size_t>(list.size(), VORN_LISTED);
  std::copy_n(list.begin(), listed, out);
  return static_cast<int32_t>(listed);
}

// Hands out a text or bytes: kept on the handle until its next call.
inline const char* HandOut(vorn_model& m, std::string text) {
  m.out = std::move(text);
  return m.out.c_str();
}

// Structs with a leading size member: the caller's struct may be of an earlier interface
// version, shorter than ours, and only its own bytes are read or written.
// The first size bytes of full, with the size member set to size: what the _init calls give.
// A struct of an earlier interface version is shorter than ours, and only its own bytes are
// written. A null one, or one too short for its size member, is left alone.
template <class T>
void SizedInit(T* p, uint32_t size, T full = T{}) {
  if (p == nullptr || size < sizeof(uint32_t)) return;
  full.size = size;
  std::memcpy(p, &full, std::min<std::size_t>(size, sizeof(T)));
}

// The sizes of the structs in interface version 1, which its programs' _init calls fill.
inline constexpr uint32_t kReadReportV1 = 120;
inline constexpr uint32_t kWriteOptionsV1 = 20;
inline constexpr uint32_t kWriteReportV1 = 24;
static_assert(offsetof(vorn_read_report, encoding) == kReadReportV1 &&
              offsetof(vorn_write_options, refuse_losses) == kWriteOptionsV1 &&
              offsetof(vorn_write_report, left_out) == kWriteReportV1);
// The caller's struct read over defaults: the fields it has, the defaults for the rest; the
// defaults alone for a null one. VORN_E_ARGUMENT when its size member is not set.
template <class T>
T SizedIn(const T* p, T defaults) {
  if (p == nullptr) return defaults;
  if (p->size < sizeof(uint32_t)) Fail(VORN_E_ARGUMENT, "the struct's size member is not set");
  std::memcpy(&defaults, p, std::min<std::size_t>(p->size, sizeof(T)));
  defaults.size = sizeof(T);
  return defaults;
}
// Writes the fields of full that the caller's struct has; nothing for a null one.
// VORN_E_ARGUMENT when its size member is not set.
template <class T>
void SizedOut(T* p, T full) {
  if (p == nullptr) return;
  const uint32_t size = p->size;
  if (size < sizeof(uint32_t)) Fail(VORN_E_ARGUMENT, "the struct's size member is not set");
  full.size = size;
  std::memcpy(p, &full, std::min<std::size_t>(size, sizeof(T)));
}

}  // namespace vorn::capi
