// The layout of every struct that crosses the interface, and the codes it carries, fixed at
// compile time: clients in other languages declare the same fields at the same offsets
// (docs/c-api.md), so a change here must be a new interface version, never an edit.
#include <vorn/Gaibu.h>

#include <cstddef>

#include "vorn.h"

static_assert(sizeof(vorn_read_report) == 120);
static_assert(offsetof(vorn_read_report, status) == 4);
static_assert(offsetof(vorn_read_report, lines) == 8);
static_assert(offsetof(vorn_read_report, ignored) == 12);
static_assert(offsetof(vorn_read_report, first_ignored_n) == 16);
static_assert(offsetof(vorn_read_report, first_ignored) == 20);
static_assert(offsetof(vorn_read_report, recognised) == 60);
static_assert(offsetof(vorn_read_report, nul_line) == 64);
static_assert(offsetof(vorn_read_report, bad_numbers) == 68);
static_assert(offsetof(vorn_read_report, first_bad_numbers_n) == 72);
static_assert(offsetof(vorn_read_report, first_bad_numbers) == 76);
static_assert(offsetof(vorn_read_report, block_references) == 116);

static_assert(sizeof(vorn_attr) == 28);
static_assert(offsetof(vorn_attr, layer_group) == 4);
static_assert(offsetof(vorn_attr, layer) == 8);
static_assert(offsetof(vorn_attr, colour) == 12);
static_assert(offsetof(vorn_attr, line_type) == 16);
static_assert(offsetof(vorn_attr, width) == 20);
static_assert(offsetof(vorn_attr, flags) == 24);

static_assert(sizeof(vorn_write_options) == 20);
static_assert(offsetof(vorn_write_options, keep_polylines) == 4);
static_assert(offsetof(vorn_write_options, reset_writer) == 8);
static_assert(offsetof(vorn_write_options, poll_escape) == 12);
static_assert(offsetof(vorn_write_options, refuse_blocks) == 16);

static_assert(sizeof(vorn_write_report) == 24);
static_assert(offsetof(vorn_write_report, blocks_left_out) == 4);
static_assert(offsetof(vorn_write_report, escaped) == 8);
static_assert(offsetof(vorn_write_report, saved) == 12);
static_assert(offsetof(vorn_write_report, refused) == 16);
static_assert(offsetof(vorn_write_report, save_failure) == 20);

// The codes that cross as numbers are the C++ library's own values.
static_assert(VORN_LINE == vorn::kLine && VORN_DIM == vorn::kDim && VORN_SOLIDG == vorn::kSolidG);
static_assert(VORN_READ_OK == static_cast<int>(vorn::TReadStatus::Read) &&
              VORN_READ_MISSING == static_cast<int>(vorn::TReadStatus::Missing) &&
              VORN_READ_FOLDER == static_cast<int>(vorn::TReadStatus::Folder) &&
              VORN_READ_UNREADABLE == static_cast<int>(vorn::TReadStatus::Unreadable) &&
              VORN_READ_UNDECODABLE == static_cast<int>(vorn::TReadStatus::Undecodable));
static_assert(VORN_SAVE_NONE == static_cast<int>(vorn::TSaveFailure::None) &&
              VORN_SAVE_READ_ONLY == static_cast<int>(vorn::TSaveFailure::ReadOnly) &&
              VORN_SAVE_IN_USE == static_cast<int>(vorn::TSaveFailure::InUse) &&
              VORN_SAVE_NO_SPACE == static_cast<int>(vorn::TSaveFailure::NoSpace) &&
              VORN_SAVE_NO_FOLDER == static_cast<int>(vorn::TSaveFailure::NoFolder) &&
              VORN_SAVE_FOLDER_IN_PLACE == static_cast<int>(vorn::TSaveFailure::FolderInPlace) &&
              VORN_SAVE_OTHER == static_cast<int>(vorn::TSaveFailure::Other));
