// Which attributes the writer writes for each kind, found by writing: an attribute is written
// when a change to it alone changes the bytes of the write-back. The description of
// <vorn/Attributes.h> must say the same, and its setter must refuse exactly the changes that
// would not come back.
#include <gtest/gtest.h>
#include <vorn/Attributes.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
#include <vorn/WriteBack.h>

#include <memory>
#include <string>

#include "TestSupport.h"

namespace vorn {
namespace {

// Every kind with every attribute in a state the writer writes it in: width lines, and texts
// and a dimension of the free size kind 0, whose colour is written with it; a block reference
// last.
std::unique_ptr<TJGdata> EveryKind() {
  auto jg = std::make_unique<TJGdata>();
  jg->ReadBytes(test::FixtureBytes("every-kind-but-blocks.txt") + "\r\nBL 1 2 b\r\n");
  return jg;
}

// The first entry of the kind that a write-back brings back, a text of the free size.
int FirstWritten(const TJGdata& jg, int kind) {
  const auto order = ReadingOrder(jg);
  for (std::size_t pos = 0; pos < order.size(); ++pos) {
    if (order[pos].yn != kind || LeftOutRule(jg, order[pos])) continue;
    if (kind == kText && Records<kText>(jg)[order[pos].no].cn != 0) continue;
    if (kind == kDim && Records<kDim>(jg)[order[pos].no].txt.cn != 0) continue;
    return static_cast<int>(pos);
  }
  return -1;
}

// The attribute's field in the record at pos, whatever the setter allows.
int& Field(TJGdata& jg, int pos, const TAttributeInfo& a) {
  const TEntNo e = ReadingOrder(jg)[static_cast<std::size_t>(pos)];
  TEntAttr* set = nullptr;
  VisitEntry(jg, e, [&](EntKind, TEntAttr& own, auto&) { set = &own; });
  if (a.part == 1) set = &RecordAt<kDim>(jg, e.no)->lin.att;
  if (a.part == 2) set = &RecordAt<kDim>(jg, e.no)->txt.att;
  return set->*a.member;
}

std::string Bytes(TJGdata& jg) {
  std::string bytes;
  WriteBackBytes(jg, bytes);
  return bytes;
}

TEST(AttributesWritten, EachKindWritesWhatItsDescriptionSays) {
  // Block references are never written at all; the others each stand in the fixture.
  for (int kind = kLine; kind <= kSolidG; ++kind) {
    SCOPED_TRACE(KindName(kind));
    auto jg = EveryKind();
    const int pos = kind == kBlock ? jg->EntN - 1 : FirstWritten(*jg, kind);
    ASSERT_GE(pos, 0);
    const std::string before = Bytes(*jg);
    for (const TAttributeInfo& a : KindAttributes(kind)) {
      SCOPED_TRACE(std::string(a.name));
      int& field = Field(*jg, pos, a);
      const int was = field;
      // Layer groups and layers stay in 0..15; flags take a bit the file carries.
      field = a.member == &TEntAttr::Attr ? (was == 1 ? 2 : 1) : (was + 1) % 16;
      EXPECT_EQ(Bytes(*jg) != before, a.written);
      const int changed = field;
      field = was;
      const TAttributeSet set = SetEntryAttribute(*jg, pos, a.name, changed).status;
      EXPECT_EQ(set == TAttributeSet::Set, a.written);
      EXPECT_EQ(EntryAttribute(*jg, pos, a.name), a.written ? changed : was);
      field = was;
      EXPECT_EQ(SetEntryAttribute(*jg, pos, a.name, was).status, TAttributeSet::Set);
    }
  }
}

}  // namespace
}  // namespace vorn
