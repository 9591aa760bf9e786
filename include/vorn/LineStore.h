// The model's output lines, kept one after another in large blocks rather than one allocation
// per line. Most lines (numbers, command words) are plain ASCII, U+0020 to U+007E: those are
// kept one byte per character, exactly the bytes the file gets; the others keep their UTF-16
// code units. Each line is followed by its CR LF, in its own form, so that a run of plain lines
// is the file's bytes as they stand. A line is read by index or by a range-for, as a string of
// its own.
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
    using value_type = std::u16string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::u16string;

    const_iterator() = default;
    std::u16string operator*() const;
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

  // One stored line as it is kept: plain ASCII bytes, or UTF-16 code units (two bytes each,
  // in the machine's order).
  struct Stored {
    bool plain;
    std::string_view bytes;
  };

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Line i; i must be below size().
  std::u16string operator[](std::size_t i) const;
  const_iterator begin() const { return {this, 0, 0}; }
  const_iterator end() const { return {this, blocks_.size(), 0}; }

  // Adds a line at the end.
  void push_back(std::u16string_view line);
  // Moves the lines of other after the last one, without copying them.
  void append(TLineStore&& other);
  // Removes every line and gives the storage back.
  void clear();
  // Bytes the store holds room for.
  std::size_t capacity() const;
  // Blocks in use: lines never straddle two.
  std::size_t blocks() const { return blocks_.size(); }

  // The text of a stored line, into text (whose storage is reused) or as a string.
  static void TextOf(Stored line, std::u16string& text);
  static std::u16string TextOf(Stored line);
  // Calls f(Stored) for every line of block b in order.
  template <class F>
  void ForEachStored(std::size_t b, F&& f) const {
    const Block& block = blocks_[b];
    for (std::size_t k = 0; k < block.ends.size(); ++k) f(block.Line(k));
  }
  // The lines of block b in order: plain(bytes) for each run of plain lines, their bytes with
  // a CR LF after each, and other(Stored) for each other line.
  template <class Plain, class Other>
  void ForEachRun(std::size_t b, Plain&& plain, Other&& other) const {
    const Block& block = blocks_[b];
    const std::size_t n = block.ends.size();
    for (std::size_t k = 0; k < n;) {
      if (!block.Plain(k)) {
        other(block.Line(k++));
        continue;
      }
      const std::size_t begin = block.Begin(k);
      while (k < n && block.Plain(k)) ++k;
      plain(std::string_view(block.bytes).substr(begin, block.Begin(k) - begin));
    }
  }

 private:
  // The lines of one block one after another, each with its CR LF, and where the text of each
  // ends; the top bit of an end marks a line kept in UTF-16.
  static constexpr std::uint32_t kWide = std::uint32_t{1} << 31;
  struct Block {
    std::string bytes;
    std::vector<std::uint32_t> ends;
    std::size_t first = 0;  // index of the block's first line in the store

    bool Plain(std::size_t k) const { return (ends[k] & kWide) == 0; }
    // Where line k begins: after the line before and its CR LF (two bytes, or two code units).
    std::size_t Begin(std::size_t k) const {
      if (k == 0) return 0;
      return (ends[k - 1] & ~kWide) + (Plain(k - 1) ? 2 : 4);
    }
    Stored Line(std::size_t k) const {
      const std::size_t begin = Begin(k);
      const std::size_t end = ends[k] & ~kWide;
      return {Plain(k), std::string_view(bytes).substr(begin, end - begin)};
    }
  };
  std::vector<Block> blocks_;
  std::size_t count_ = 0;
};

}  // namespace vorn
