// The codes that cross the interface as numbers, held at compile time to the C++ library's own
// values. (The layout of the structs is held to docs/c-api.md's tables, which the test
// c_api_docs_layout compiles against the header.)
#include <vorn/Changes.h>
#include <vorn/Diff.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
#include <vorn/Verdict.h>

#include "vorn.h"

// The codes that cross as numbers are the C++ library's own values.
static_assert(VORN_ENCODING_ANSI == static_cast<int>(vorn::TFileEncoding::Ansi) &&
              VORN_ENCODING_UTF8 == static_cast<int>(vorn::TFileEncoding::Utf8) &&
              VORN_ENCODING_UTF16LE == static_cast<int>(vorn::TFileEncoding::Utf16LE) &&
              VORN_ENCODING_UTF16BE == static_cast<int>(vorn::TFileEncoding::Utf16BE));
// Each pair is compared by itself, so a renumbered rule stops the build even when its name stays
// the same. The last line compares the counts: a rule added to the library that raises
// kLeftOutRules does not compile until VORN_RULE_COUNT follows.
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
// No count is compared for the backgrounds, so one added to the library goes unnoticed here until
// it gets a constant and a pair of its own.
static_assert(VORN_BACKGROUND_WHITE == static_cast<int>(vorn::TBackground::White) &&
              VORN_BACKGROUND_BLACK == static_cast<int>(vorn::TBackground::Black));
// vorn_diff_entry_at casts the library's change straight into the entry's number, and these pairs
// are what let a caller compare it with the VORN_DIFF_ constants. A further kind of change needs a
// pair here and a branch in vorn_diff, which counts whatever is neither Removed nor Added as
// changed.
static_assert(VORN_DIFF_REMOVED == static_cast<int>(vorn::TDiffChange::Removed) &&
              VORN_DIFF_ADDED == static_cast<int>(vorn::TDiffChange::Added) &&
              VORN_DIFF_CHANGED == static_cast<int>(vorn::TDiffChange::Changed));
// Kinds are compared without a cast and cross unconverted, as in the kind member of vorn_change
// and vorn_diff_entry. Only these three are held here, so renumbering another kind does not fail
// this assertion.
static_assert(VORN_LINE == vorn::kLine && VORN_DIM == vorn::kDim && VORN_SOLIDG == vorn::kSolidG);
// Success is named differently on the two sides, VORN_READ_OK and Read, while the other pairs
// match by name. No count is compared, so a new status has to be added to this list by hand.
static_assert(VORN_READ_OK == static_cast<int>(vorn::TReadStatus::Read) &&
              VORN_READ_MISSING == static_cast<int>(vorn::TReadStatus::Missing) &&
              VORN_READ_FOLDER == static_cast<int>(vorn::TReadStatus::Folder) &&
              VORN_READ_UNREADABLE == static_cast<int>(vorn::TReadStatus::Unreadable) &&
              VORN_READ_UNDECODABLE == static_cast<int>(vorn::TReadStatus::Undecodable) &&
              VORN_READ_BAD_NAME == static_cast<int>(vorn::TReadStatus::BadName) &&
              VORN_READ_NOT_A_FILE == static_cast<int>(vorn::TReadStatus::NotAFile));
// None, the value for no failure, is held like the failures themselves. As with the read statuses
// there is no count to compare, so a failure added to the library needs its own pair here.
static_assert(VORN_SAVE_NONE == static_cast<int>(vorn::TSaveFailure::None) &&
              VORN_SAVE_READ_ONLY == static_cast<int>(vorn::TSaveFailure::ReadOnly) &&
              VORN_SAVE_IN_USE == static_cast<int>(vorn::TSaveFailure::InUse) &&
              VORN_SAVE_NO_SPACE == static_cast<int>(vorn::TSaveFailure::NoSpace) &&
              VORN_SAVE_NO_FOLDER == static_cast<int>(vorn::TSaveFailure::NoFolder) &&
              VORN_SAVE_FOLDER_IN_PLACE == static_cast<int>(vorn::TSaveFailure::FolderInPlace) &&
              VORN_SAVE_OTHER == static_cast<int>(vorn::TSaveFailure::Other) &&
              VORN_SAVE_BAD_NAME == static_cast<int>(vorn::TSaveFailure::BadName) &&
              VORN_SAVE_NOT_A_FILE == static_cast<int>(vorn::TSaveFailure::NotAFile));
// vorn_change_count accepts rules from 0 to VORN_CHANGE_COUNT - 1 and casts them to TChange, and
// vorn_change_at casts the other way. Both directions rest on these pairs. The count matters as
// much: if the library gained a rule and VORN_CHANGE_COUNT stayed behind, the new rule's number
// would be refused as no change rule although vorn_change_at could report it.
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
// vorn_risk_name casts its argument to TRisk without a range check, so these pairs decide which
// name a VORN_RISK_ constant gets. A wrong pairing would give a wrong name and no error.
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
// vorn_written_back_difference takes any number from VORN_POLYLINES_IN_PLACE to
// VORN_POLYLINES_APART and casts it. Its range test needs these two to stay the lowest and the
// highest value, which equality alone does not prove: a value added beyond APART would be refused
// until that test is changed too.
static_assert(VORN_POLYLINES_IN_PLACE == static_cast<int>(vorn::TPolylines::InPlace) &&
              VORN_POLYLINES_AT_THE_END == static_cast<int>(vorn::TPolylines::AtTheEnd) &&
              VORN_POLYLINES_APART == static_cast<int>(vorn::TPolylines::Apart));
