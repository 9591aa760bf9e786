// The layout of every struct that crosses the interface, and the codes it carries, fixed at
// compile time: clients in other languages declare the same fields at the same offsets
// (docs/c-api.md), so a change here must be a new interface version, never an edit.
#include <vorn/Changes.h>
#include <vorn/Diff.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
#include <vorn/Verdict.h>

#include <cstddef>

#include "vorn.h"

// Pins the binary interface at compile time and adds no code to the program: a moved member, a
// resized struct or a renumbered code stops the build. The first part checks offsets and sizes;
// the second compares the interface's constants with the library's own values. The offsets matter
// at run time too, because SizedIn and SizedOut copy as many leading bytes as the caller's size
// member states. A struct with such a member can therefore grow only at its end. Structs that end
// in pointers are measured with sizeof(const char*), so the same checks hold for 32-bit and 64-bit
// builds.
static_assert(offsetof(vorn_read_report, status) == 4);
static_assert(offsetof(vorn_read_report, lines) == 8);
static_assert(offsetof(vorn_read_report, ignored) == 12);
static_assert(offsetof(vorn_read_report, first_ignored_n) == 16);
static_assert(offsetof(vorn_read_report, first_ignored) == 20);
// The list before this member runs from 20 to 60, which is 40 bytes or ten int32_t values. That
// length is VORN_LISTED, so changing the constant would move every member from here on.
static_assert(offsetof(vorn_read_report, recognised) == 60);
static_assert(offsetof(vorn_read_report, nul_line) == 64);
static_assert(offsetof(vorn_read_report, bad_numbers) == 68);
static_assert(offsetof(vorn_read_report, first_bad_numbers_n) == 72);
static_assert(offsetof(vorn_read_report, first_bad_numbers) == 76);
static_assert(offsetof(vorn_read_report, block_references) == 116);
// Interface version 1 ended here, at 120 bytes (kReadReportV1). A caller that states 120 gets
// everything up to block_references, and SizedOut leaves the bytes from here on untouched.
static_assert(offsetof(vorn_read_report, encoding) == 120);
static_assert(offsetof(vorn_read_report, odd_byte) == 124);
static_assert(sizeof(vorn_read_report) == 128);

// Seven 4-byte members without padding, 7 x 4 = 28. There is no size member to tell an older
// struct from a newer one, so this one cannot grow the way the sized structs do. AttrOf fills it
// by position, which makes the order of the members matter as well.
static_assert(sizeof(vorn_attr) == 28);
static_assert(offsetof(vorn_attr, layer_group) == 4);
static_assert(offsetof(vorn_attr, layer) == 8);
static_assert(offsetof(vorn_attr, colour) == 12);
static_assert(offsetof(vorn_attr, line_type) == 16);
static_assert(offsetof(vorn_attr, width) == 20);
static_assert(offsetof(vorn_attr, flags) == 24);

// Ten 4-byte slots. Version 1 had the first five, 20 bytes, and the five refusals from
// refuse_losses on came later.
static_assert(sizeof(vorn_write_options) == 40);
// For a version 1 caller SizedIn copies only the bytes before this offset, so the refusals from
// here on keep the defaults it was given.
static_assert(offsetof(vorn_write_options, refuse_losses) == 20);
static_assert(offsetof(vorn_write_options, refuse_changes) == 24);
static_assert(offsetof(vorn_write_options, refuse_nul_cut) == 28);
static_assert(offsetof(vorn_write_options, refuse_bad_numbers) == 32);
static_assert(offsetof(vorn_write_options, refuse_ignored_lines) == 36);
static_assert(offsetof(vorn_write_options, polylines) == 4);
static_assert(offsetof(vorn_write_options, reset_writer) == 8);
static_assert(offsetof(vorn_write_options, poll_escape) == 12);
static_assert(offsetof(vorn_write_options, refuse_blocks) == 16);

// Version 1 callers know the first 24 bytes of these 200. The checks for this struct stand in
// three places: the tail here, the middle after the diff structs and the version 1 members after
// the transform report.
static_assert(sizeof(vorn_write_report) == 200);
static_assert(offsetof(vorn_write_report, changed) == 120);
static_assert(offsetof(vorn_write_report, values_changed) == 124);
static_assert(offsetof(vorn_write_report, first_changes_n) == 128);
static_assert(offsetof(vorn_write_report, first_changes) == 132);
// The list of changes takes 132 to 172, again ten 4-byte numbers.
static_assert(offsetof(vorn_write_report, risks) == 172);
// Between risks and this member lie 24 bytes, room for six 4-byte numbers, one for each risk code
// compared at the end of the file. A further risk would push refused_by along and break callers
// built against this layout.
static_assert(offsetof(vorn_write_report, refused_by) == 196);

// The members before field fill 16 bytes, a multiple of 8, so the three pointers follow without
// padding at either pointer size. The whole struct is 40 bytes with 8-byte pointers and 28 with
// 4-byte ones.
static_assert(offsetof(vorn_change, index) == 4);
static_assert(offsetof(vorn_change, kind) == 8);
static_assert(offsetof(vorn_change, rule) == 12);
static_assert(offsetof(vorn_change, field) == 16);
static_assert(offsetof(vorn_change, before) == 16 + sizeof(const char*));
static_assert(offsetof(vorn_change, after) == 16 + 2 * sizeof(const char*));
static_assert(sizeof(vorn_change) == 16 + 3 * sizeof(const char*));
// Two 4-byte members and four doubles: 8 + 4 x 8 = 40. ExtentsOf fills this struct by position, so
// swapping two doubles would still compile there and hand out wrong corners; the offsets below
// catch it.
static_assert(sizeof(vorn_extents) == 40);
static_assert(offsetof(vorn_extents, empty) == 4);
// The size member and empty together take 8 bytes, which puts the first double on its natural
// boundary with no hidden gap for a client to reproduce.
static_assert(offsetof(vorn_extents, min_x) == 8);
static_assert(offsetof(vorn_extents, min_y) == 16);
static_assert(offsetof(vorn_extents, max_x) == 24);
static_assert(offsetof(vorn_extents, max_y) == 32);

// Four 4-byte slots, 4 x 4 = 16.
static_assert(sizeof(vorn_render_options) == 16);
static_assert(offsetof(vorn_render_options, width) == 4);
static_assert(offsetof(vorn_render_options, height) == 8);
static_assert(offsetof(vorn_render_options, background) == 12);

// Six 4-byte slots, so a client can declare the struct without any padding.
static_assert(sizeof(vorn_diff_report) == 24);
static_assert(offsetof(vorn_diff_report, entries) == 4);
static_assert(offsetof(vorn_diff_report, removed) == 8);
static_assert(offsetof(vorn_diff_report, added) == 12);
static_assert(offsetof(vorn_diff_report, changed) == 16);
static_assert(offsetof(vorn_diff_report, same) == 20);

// Same size as the report above but different members; both must be kept in step with their own
// offsets.
static_assert(sizeof(vorn_diff_entry) == 24);
static_assert(offsetof(vorn_diff_entry, change) == 4);
static_assert(offsetof(vorn_diff_entry, index_a) == 8);
static_assert(offsetof(vorn_diff_entry, index_b) == 12);
static_assert(offsetof(vorn_diff_entry, kind) == 16);
static_assert(offsetof(vorn_diff_entry, fields) == 20);

// The first member past version 1, whose struct ended at 24 bytes (kWriteReportV1).
static_assert(offsetof(vorn_write_report, left_out) == 24);
static_assert(offsetof(vorn_write_report, first_left_out_n) == 28);
static_assert(offsetof(vorn_write_report, first_left_out) == 32);
// Each group is a total, the number of entries listed and the list itself. Here 32 + 40 = 72 ends
// the first list, and 80 + 40 = 120 ends the next one, where changed begins.
static_assert(offsetof(vorn_write_report, texts_not_held) == 72);
static_assert(offsetof(vorn_write_report, first_texts_not_held_n) == 76);
static_assert(offsetof(vorn_write_report, first_texts_not_held) == 80);

// The two pointer-sized members stand last, so the 64 bytes before them have the same offsets on
// every platform. The struct takes 80 bytes with 8-byte pointers and 72 with 4-byte ones.
static_assert(offsetof(vorn_settings, base_point) == 64);
static_assert(offsetof(vorn_settings, font) == 64 + sizeof(const char*));
static_assert(sizeof(vorn_settings) == 64 + 2 * sizeof(const char*));
static_assert(offsetof(vorn_settings, layer_group) == 4);
static_assert(offsetof(vorn_settings, text_colour) == 28);
static_assert(offsetof(vorn_settings, text_width) == 32);
static_assert(offsetof(vorn_settings, text_spacing) == 48);
static_assert(offsetof(vorn_settings, encoding_read) == 56);
static_assert(offsetof(vorn_settings, encoding_written) == 60);

static_assert(sizeof(vorn_text_size) == 32);

// f takes the last 8 bytes, 40 + 8 = 48, so nothing can follow it without changing the size.
static_assert(sizeof(vorn_matrix) == 48 && offsetof(vorn_matrix, f) == 40);
static_assert(sizeof(vorn_transform_report) == 124);
static_assert(offsetof(vorn_transform_report, refused) == 12);
// The counts by kind run from 16 to 80, 64 bytes or sixteen 4-byte numbers. A longer table would
// shift the list after it.
static_assert(offsetof(vorn_transform_report, inexact_by_kind) == 16);
static_assert(offsetof(vorn_transform_report, first_inexact_n) == 80);
// 84 plus the 40 bytes of the list gives the full 124.
static_assert(offsetof(vorn_transform_report, first_inexact) == 84);
static_assert(offsetof(vorn_text_size, colour) == 24);
// The version 1 part of the write report: five 4-byte members from 4 up to 24, after the size
// member.
static_assert(offsetof(vorn_write_report, blocks_left_out) == 4);
static_assert(offsetof(vorn_write_report, escaped) == 8);
static_assert(offsetof(vorn_write_report, saved) == 12);
static_assert(offsetof(vorn_write_report, refused) == 16);
static_assert(offsetof(vorn_write_report, save_failure) == 20);

// The codes that cross as numbers are the C++ library's own values.
static_assert(VORN_ENCODING_ANSI == static_cast<int>(vorn::TFileEncoding::Ansi) &&
              VORN_ENCODING_UTF8 == static_cast<int>(vorn::TFileEncoding::Utf8) &&
              VORN_ENCODING_UTF16LE == static_cast<int>(vorn::TFileEncoding::Utf16LE) &&
              VORN_ENCODING_UTF16BE == static_cast<int>(vorn::TFileEncoding::Utf16BE));
// Each code is compared by value, so an enumerator inserted in the middle of the library's list
// fails here instead of silently renumbering what clients receive. The count catches a rule that
// raises the library's total without a matching code in the interface.
static_assert(VORN_RULE_NON_FINITE == static_cast<int>(vorn::TLeftOut::NonFinite) &&
              VORN_RULE_BLOCK_REFERENCE == static_cast<int>(vorn::TLeftOut::BlockReference) &&
              VORN_RULE_NO_RECORD == static_cast<int>(vorn::TLeftOut::NoRecord) &&
              VORN_RULE_LINE_SHAPE == static_cast<int>(vorn::TLeftOut::LineShape) &&
              VORN_RULE_CIRCLE_SHAPE == static_cast<int>(vorn::TLeftOut::CircleShape) &&
              VORN_RULE_ARC_SHAPE == static_cast<int>(vorn::TLeftOut::ArcShape) &&
              VORN_RULE_TEXT_SHAPE == static_cast<int>(vorn::TLeftOut::TextShape) &&
              VORN_RULE_DIM_SHAPE == static_cast<int>(vorn::TLeftOut::DimShape) &&
              VORN_RULE_SOLID2_SHAPE == static_cast<int>(vorn::TLeftOut::Solid2Shape) &&
              VORN_RULE_SOLID3_SHAPE == static_cast<int>(vorn::TLeftOut::Solid3Shape) &&
              VORN_RULE_SOLID4_SHAPE == static_cast<int>(vorn::TLeftOut::Solid4Shape) &&
              VORN_RULE_SOLIDC_SHAPE == static_cast<int>(vorn::TLeftOut::SolidCShape) &&
              VORN_RULE_SOLIDE_SHAPE == static_cast<int>(vorn::TLeftOut::SolidEShape) &&
              VORN_RULE_RING_SHAPE == static_cast<int>(vorn::TLeftOut::RingShape) &&
              VORN_RULE_COUNT == vorn::kLeftOutRules);
static_assert(VORN_BACKGROUND_WHITE == static_cast<int>(vorn::TBackground::White) &&
              VORN_BACKGROUND_BLACK == static_cast<int>(vorn::TBackground::Black));
// These have no count to compare, so a new kind of difference needs its own clause here.
static_assert(VORN_DIFF_REMOVED == static_cast<int>(vorn::TDiffChange::Removed) &&
              VORN_DIFF_ADDED == static_cast<int>(vorn::TDiffChange::Added) &&
              VORN_DIFF_CHANGED == static_cast<int>(vorn::TDiffChange::Changed));
// FieldsOfKind passes a kind code to the library unconverted, so the numbers must agree on both
// sides.
static_assert(VORN_LINE == vorn::kLine && VORN_DIM == vorn::kDim && VORN_SOLIDG == vorn::kSolidG);
static_assert(VORN_READ_OK == static_cast<int>(vorn::TReadStatus::Read) &&
              VORN_READ_MISSING == static_cast<int>(vorn::TReadStatus::Missing) &&
              VORN_READ_FOLDER == static_cast<int>(vorn::TReadStatus::Folder) &&
              VORN_READ_UNREADABLE == static_cast<int>(vorn::TReadStatus::Unreadable) &&
              VORN_READ_UNDECODABLE == static_cast<int>(vorn::TReadStatus::Undecodable) &&
              VORN_READ_BAD_NAME == static_cast<int>(vorn::TReadStatus::BadName) &&
              VORN_READ_NOT_A_FILE == static_cast<int>(vorn::TReadStatus::NotAFile));
// The code for no failure is compared too, since a client tests against it to tell whether a save
// failed.
static_assert(VORN_SAVE_NONE == static_cast<int>(vorn::TSaveFailure::None) &&
              VORN_SAVE_READ_ONLY == static_cast<int>(vorn::TSaveFailure::ReadOnly) &&
              VORN_SAVE_IN_USE == static_cast<int>(vorn::TSaveFailure::InUse) &&
              VORN_SAVE_NO_SPACE == static_cast<int>(vorn::TSaveFailure::NoSpace) &&
              VORN_SAVE_NO_FOLDER == static_cast<int>(vorn::TSaveFailure::NoFolder) &&
              VORN_SAVE_FOLDER_IN_PLACE == static_cast<int>(vorn::TSaveFailure::FolderInPlace) &&
              VORN_SAVE_OTHER == static_cast<int>(vorn::TSaveFailure::Other) &&
              VORN_SAVE_BAD_NAME == static_cast<int>(vorn::TSaveFailure::BadName) &&
              VORN_SAVE_NOT_A_FILE == static_cast<int>(vorn::TSaveFailure::NotAFile));
// As with the rules above, the last clause ties the number of codes to the library's total; a new
// change needs a constant, a clause and a higher count together.
static_assert(VORN_CHANGE_SIZE_KIND == static_cast<int>(vorn::TChange::SizeKind) &&
              VORN_CHANGE_FONT == static_cast<int>(vorn::TChange::Font) &&
              VORN_CHANGE_FLAGS == static_cast<int>(vorn::TChange::Flags) &&
              VORN_CHANGE_MARK_SCALE == static_cast<int>(vorn::TChange::MarkScale) &&
              VORN_CHANGE_MARK_CODE == static_cast<int>(vorn::TChange::MarkCode) &&
              VORN_CHANGE_WIDTH == static_cast<int>(vorn::TChange::Width) &&
              VORN_CHANGE_WIDTH_UNWRITTEN == static_cast<int>(vorn::TChange::WidthUnwritten) &&
              VORN_CHANGE_BASE_POINT == static_cast<int>(vorn::TChange::BasePoint) &&
              VORN_CHANGE_SOLID_COLOUR == static_cast<int>(vorn::TChange::SolidColour) &&
              VORN_CHANGE_TEXT_KIND == static_cast<int>(vorn::TChange::TextKind) &&
              VORN_CHANGE_DIM_TEXT == static_cast<int>(vorn::TChange::DimText) &&
              VORN_CHANGE_POLYLINE == static_cast<int>(vorn::TChange::Polyline) &&
              VORN_CHANGE_POINT_NUMBER == static_cast<int>(vorn::TChange::PointNumber) &&
              VORN_CHANGE_LAYER == static_cast<int>(vorn::TChange::Layer) &&
              VORN_CHANGE_SOLID_CORNERS == static_cast<int>(vorn::TChange::SolidCorners) &&
              VORN_CHANGE_COUNT == vorn::kChangeRules);
// The count also bears on the risks array in the write report, whose 24 bytes are fixed above.
static_assert(VORN_RISK_NUL_CUT == static_cast<int>(vorn::TRisk::NulCut) &&
              VORN_RISK_BAD_NUMBERS == static_cast<int>(vorn::TRisk::BadNumbers) &&
              VORN_RISK_IGNORED_LINES == static_cast<int>(vorn::TRisk::IgnoredLines) &&
              VORN_RISK_BLOCK_REFERENCES == static_cast<int>(vorn::TRisk::BlockReferences) &&
              VORN_RISK_LOSSES == static_cast<int>(vorn::TRisk::Losses) &&
              VORN_RISK_CHANGES == static_cast<int>(vorn::TRisk::Changes) &&
              VORN_RISK_COUNT == vorn::kRisks);
// The reports list as many as the C++ reports keep.
static_assert(VORN_LISTED == vorn::TChangeReport::kListed &&
              VORN_LISTED == vorn::TReadReport::kListed);
// A renumbered value here would make a client's existing choice select another placement of the
// polylines.
static_assert(VORN_POLYLINES_IN_PLACE == static_cast<int>(vorn::TPolylines::InPlace) &&
              VORN_POLYLINES_AT_THE_END == static_cast<int>(vorn::TPolylines::AtTheEnd) &&
              VORN_POLYLINES_APART == static_cast<int>(vorn::TPolylines::Apart));
