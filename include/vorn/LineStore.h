// The model's output lines, kept one after another in large blocks rather than one allocation
// per line. A line is read by index or by a range-for, as a string of its own. How the lines
// are kept is the library's own (TLineBlocks, which this header only names).
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace vorn {

struct TLineBlocks;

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

  TLineStore();
  ~TLineStore();
  TLineStore(const TLineStore& other);
  TLineStore(TLineStore&& other) noexcept;
  TLineStore& operator=(const TLineStore& other);
  TLineStore& operator=(TLineStore&& other) noexcept;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Line i; i must be below size().
  std::u16string operator[](std::size_t i) const;
  const_iterator begin() const { return {this, 0, 0}; }
  const_iterator end() const;

  // Adds a line at the end.
  void push_back(std::u16string_view line);
  // Moves the lines of other after the last one, without copying them.
  void append(TLineStore&& other);
  // Removes every line and gives the storage back.
  void clear();
  // Bytes the store holds room for.
  std::size_t capacity() const;

 private:
  friend struct TLineBlocks;
  std::unique_ptr<TLineBlocks> blocks_;  // none before the first line
  std::size_t count_ = 0;
};

}  // namespace vorn
