// The model's output lines: kept one after another in large blocks of text rather than one
// allocation per line. A line is read by index or by a range-for, as a view that stays valid
// until the store is cleared: adding lines never moves the text of earlier ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class TLineStore {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::u16string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::u16string_view;

    const_iterator() = default;
    std::u16string_view operator*() const;
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const const_iterator& other) const {
      return block_ == other.block_ && line_ == other.line_;
    }

   private:
    friend class TLineStore;
    const_iterator(const TLineStore* store, std::size_t block, std::size_t line)
        : store_(store), block_(block), line_(line) {}
    const TLineStore* store_ = nullptr;
    std::size_t block_ = 0;
    std::size_t line_ = 0;
  };

  // The lines of one block: their text one after another, and where each ends in it.
  struct Block {
    std::u16string text;
    std::vector<std::uint32_t> ends;
    std::size_t first = 0;  // index of the block's first line in the store

    std::u16string_view Line(std::size_t k) const {
      const std::size_t begin = k == 0 ? 0 : std::size_t{ends[k - 1]};
      return std::u16string_view(text).substr(begin, ends[k] - begin);
    }
  };

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Line i; i must be below size().
  std::u16string_view operator[](std::size_t i) const;
  const_iterator begin() const { return {this, 0, 0}; }
  const_iterator end() const { return {this, blocks_.size(), 0}; }

  // Adds a line at the end. The line may be a view into this store.
  void push_back(std::u16string_view line);
  // Moves the lines of other after the last one, without copying their text.
  void append(TLineStore&& other);
  // Removes every line and gives the storage back.
  void clear();
  // Code units of text the store holds room for.
  std::size_t capacity() const;

  const std::vector<Block>& blocks() const { return blocks_; }

 private:
  std::vector<Block> blocks_;
  std::size_t count_ = 0;
};

}  // namespace vorn
