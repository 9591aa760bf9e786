/*
 * Keeps lines in large byte blocks and hands them back as UTF-16 strings. An added line is classed
 * once as plain or wide, copied behind the lines before it, and its end recorded; reading works
 * out the start from the previous end. Each block knows the index of its first line, so lookup is
 * a binary search over blocks and joining two stores moves whole blocks. A store without lines may
 * have no block list at all, so readers go through one accessor that covers this.
 */
#include <vorn/LineStore.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "LineBlocks.h"

namespace vorn {

namespace {

// Bytes a new block holds room for; a longer line gets a block of its own size.
constexpr std::size_t kBlockBytes = std::size_t{1} << 17;

bool Plain(std::u16string_view line) {
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

const std::vector<TLineBlocks::Block>& TLineBlocks::Of(const TLineStore& store) {
  // One shared empty list stands in for a missing one, so loops and end() need no null check.
  static const std::vector<Block> none;
  return store.blocks_ ? store.blocks_->blocks : none;
}

void TLineBlocks::TextOf(Stored line, std::u16string& text) {
  if (line.plain) {
    text.assign(line.bytes.begin(), line.bytes.end());
  } else {
    text.resize(line.bytes.size() / 2);
    // Copied bytewise because a wide line may start at an odd offset: after the plain line "abc"
    // and its CR LF it starts at byte 5.
    std::memcpy(text.data(), line.bytes.data(), line.bytes.size());
  }
}

std::u16string TLineBlocks::TextOf(Stored line) {
  std::u16string text;
  TextOf(line, text);
  return text;
}

TLineStore::TLineStore() = default;
TLineStore::~TLineStore() = default;

TLineStore::TLineStore(const TLineStore& other)
    : blocks_(other.blocks_ ? std::make_unique<TLineBlocks>(*other.blocks_) : nullptr),
      count_(other.count_) {}

// The count goes to 0 together with the pointer, so the source is a valid empty store.
TLineStore::TLineStore(TLineStore&& other) noexcept
    : blocks_(std::move(other.blocks_)), count_(std::exchange(other.count_, 0)) {}

TLineStore& TLineStore::operator=(const TLineStore& other) {
  // The copy is finished before anything is replaced: if it throws, this store keeps its lines.
  if (this != &other) *this = TLineStore(other);
  return *this;
}

TLineStore& TLineStore::operator=(TLineStore&& other) noexcept {
  blocks_ = std::move(other.blocks_);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

std::u16string TLineStore::const_iterator::operator*() const {
  return TLineBlocks::TextOf(TLineBlocks::Of(*store_)[block_].Line(line_));
}

TLineStore::const_iterator& TLineStore::const_iterator::operator++() {
  if (++line_ == TLineBlocks::Of(*store_)[block_].ends.size()) {
    ++block_;
    line_ = 0;
  }
  return *this;
}

TLineStore::const_iterator TLineStore::end() const {
  return {this, TLineBlocks::Of(*this).size(), 0};
}

std::u16string TLineStore::operator[](std::size_t i) const {
  using Block = TLineBlocks::Block;
  const std::vector<Block>& blocks = TLineBlocks::Of(*this);
  const auto after = std::upper_bound(blocks.begin(), blocks.end(), i,
                                      [](std::size_t n, const Block& b) { return n < b.first; });
  const Block& block = *(after - 1);
  return TLineBlocks::TextOf(block.Line(i - block.first));
}

void TLineStore::push_back(std::u16string_view line) {
  using Block = TLineBlocks::Block;
  const bool plain = Plain(line);
  const std::size_t size = plain ? line.size() : line.size() * 2;
  const std::size_t stored = size + (plain ? 2 : 4);  // with the CR LF
  // An end has 31 bits for the position, since the top bit marks the form.
  if (size >= TLineBlocks::kWide) throw std::length_error("line too long for the line store");
  if (!blocks_) blocks_ = std::make_unique<TLineBlocks>();
  std::vector<Block>& blocks = blocks_->blocks;
  // Room is judged by capacity, so a block taken over from another store is filled further if it
  // has space left.
  if (blocks.empty() || blocks.back().bytes.capacity() - blocks.back().bytes.size() < stored) {
    Block block;
    block.bytes.reserve(std::max(kBlockBytes, stored));
    // A block holds about as many lines as the one before it.
    block.ends.reserve(blocks.empty() ? 0 : blocks.back().ends.size() + 16);
    block.first = count_;
    blocks.push_back(std::move(block));
  }
  Block& block = blocks.back();
  const std::size_t at = block.bytes.size();
  block.bytes.resize(at + stored);  // within the capacity
  char* out = block.bytes.data() + at;
  if (plain) {
    std::transform(line.begin(), line.end(), out, [](char16_t c) { return static_cast<char>(c); });
    std::memcpy(out + size, "\r\n", 2);
  } else {
    std::memcpy(out, line.data(), size);
    std::memcpy(out + size, u"\r\n", 4);
  }
  // The end leaves out the CR LF. "ab" ends at 2, so a wide line of one character after it runs
  // from 4 to 6, and the next line begins at 10.
  block.ends.push_back(static_cast<std::uint32_t>(at + size) | (plain ? 0 : TLineBlocks::kWide));
  ++count_;
}

void TLineStore::append(TLineStore&& other) {
  if (!other.blocks_) return;
  if (!blocks_) blocks_ = std::make_unique<TLineBlocks>();
  for (TLineBlocks::Block& block : other.blocks_->blocks) {
    // Must use the count from before the addition below: with 50000 lines here, the other store's
    // first block now starts at 50000.
    block.first += count_;
    blocks_->blocks.push_back(std::move(block));
  }
  count_ += other.count_;
  other.clear();
}

void TLineStore::clear() {
  blocks_.reset();
  count_ = 0;
}

std::size_t TLineStore::capacity() const {
  std::size_t bytes = 0;
  // Counts the text buffers only, not the tables of line ends.
  for (const TLineBlocks::Block& block : TLineBlocks::Of(*this)) bytes += block.bytes.capacity();
  return bytes;
}

}  // namespace vorn
