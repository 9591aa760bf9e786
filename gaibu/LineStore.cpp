#include <vorn/LineStore.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorn {

namespace {

// Code units a new block holds room for; a longer line gets a block of its own size. Blocks
// are large enough that their text is never kept inside the string object, so moving a block
// leaves its text where it is.
constexpr std::size_t kBlockUnits = std::size_t{1} << 16;

}  // namespace

std::u16string_view TLineStore::const_iterator::operator*() const {
  return store_->blocks_[block_].Line(line_);
}

TLineStore::const_iterator& TLineStore::const_iterator::operator++() {
  if (++line_ == store_->blocks_[block_].ends.size()) {
    ++block_;
    line_ = 0;
  }
  return *this;
}

std::u16string_view TLineStore::operator[](std::size_t i) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                                      [](std::size_t n, const Block& b) { return n < b.first; });
  const Block& block = *(after - 1);
  return block.Line(i - block.first);
}

void TLineStore::push_back(std::u16string_view line) {
  if (blocks_.empty() ||
      blocks_.back().text.capacity() - blocks_.back().text.size() < line.size()) {
    // The line is copied into the new block before anything else moves, so it may come from
    // this store: the text of the blocks already there stays in place.
    if (line.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("line");
    Block block;
    block.text.reserve(std::max(kBlockUnits, line.size()));
    block.first = count_;
    block.text.append(line);
    // A block holds about as many lines as the one before it.
    block.ends.reserve(blocks_.empty() ? 0 : blocks_.back().ends.size() + 16);
    block.ends.push_back(static_cast<std::uint32_t>(line.size()));
    blocks_.push_back(std::move(block));
  } else {
    Block& block = blocks_.back();
    block.text.append(line);  // within the capacity: nothing moves
    block.ends.push_back(static_cast<std::uint32_t>(block.text.size()));
  }
  ++count_;
}

void TLineStore::append(TLineStore&& other) {
  for (Block& block : other.blocks_) {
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
  std::size_t units = 0;
  for (const Block& block : blocks_) units += block.text.capacity();
  return units;
}

}  // namespace vorn
