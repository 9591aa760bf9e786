/*
 * Keeps lines of text packed in blocks of contiguous bytes, printable ASCII at one byte a
 * character and anything else as UTF-16, with the CR LF stored in the same width. push_back fills
 * the last block and opens a new one when the line does not fit, so a block's bytes do not
 * reallocate. Each block knows the number of its first line and where its lines end; lookups rely
 * on those numbers rising from block to block, and reading hands out a decoded copy.
 */
#include <vorn/LineStore.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace vorn {

namespace {

// Bytes a new block holds room for; a longer line gets a block of its own size.
constexpr std::size_t kBlockBytes = std::size_t{1} << 17;

bool Plain(std::u16string_view line) {
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

void TLineStore::TextOf(Stored line, std::u16string& text) {
  if (line.plain) {
    text.assign(line.bytes.begin(), line.bytes.end());
  } else {
    // Two bytes make one char16_t; memcpy is used because a wide line may start at an odd offset,
    // after a plain one.
    text.resize(line.bytes.size() / 2);
    std::memcpy(text.data(), line.bytes.data(), line.bytes.size());
  }
}

std::u16string TLineStore::TextOf(Stored line) {
  std::u16string text;
  TextOf(line, text);
  return text;
}

std::u16string TLineStore::const_iterator::operator*() const {
  return TextOf(store_->blocks_[block_].Line(line_));
}

TLineStore::const_iterator& TLineStore::const_iterator::operator++() {
  if (++line_ == store_->blocks_[block_].ends.size()) {
    ++block_;
    line_ = 0;
  }
  return *this;
}

std::u16string TLineStore::operator[](std::size_t i) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                                      [](std::size_t n, const Block& b) { return n < b.first; });
  const Block& block = *(after - 1);
  return TextOf(block.Line(i - block.first));
}

void TLineStore::push_back(std::u16string_view line) {
  const bool plain = Plain(line);
  const std::size_t size = plain ? line.size() : line.size() * 2;
  const std::size_t stored = size + (plain ? 2 : 4);  // with the CR LF
  // The end offset shares its 32 bits with the kWide flag, so a size reaching that bit cannot be
  // recorded.
  if (size >= kWide) throw std::length_error("line too long for the line store");
  if (blocks_.empty() || blocks_.back().bytes.capacity() - blocks_.back().bytes.size() < stored) {
    Block block;
    block.bytes.reserve(std::max(kBlockBytes, stored));
    // A block holds about as many lines as the one before it.
    block.ends.reserve(blocks_.empty() ? 0 : blocks_.back().ends.size() + 16);
    block.first = count_;
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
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
  block.ends.push_back(static_cast<std::uint32_t>(at + size) | (plain ? 0 : kWide));
  ++count_;
}

void TLineStore::append(TLineStore&& other) {
  for (Block& block : other.blocks_) {
    // Renumbering needs this store's old count, so count_ grows only after the loop.
    block.first += count_;
    blocks_.push_back(std::move(block));
  }
  count_ += other.count_;
  other.clear();
}

void TLineStore::clear() {
  std::vector<Block>().swap(blocks_);
  count_ = 0;
}

std::size_t TLineStore::capacity() const {
  std::size_t bytes = 0;
  for (const Block& block : blocks_) bytes += block.bytes.capacity();
  return bytes;
}

}  // namespace vorn
