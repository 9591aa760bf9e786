// How the output lines of a TLineStore are kept, and the walk over them that writes the file.
// Most lines (numbers, command words) are plain ASCII, U+0020 to U+007E: those are kept one
// byte per character, exactly the bytes the file gets; the others keep their UTF-16 code
// units. Each line is followed by its CR LF, in its own form, so that a run of plain lines is
// the file's bytes as they stand. Internal to the library and its tests.
#pragma once

#include <vorn/LineStore.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct TLineBlocks {
  // One stored line as it is kept: plain ASCII bytes, or UTF-16 code units (two bytes each,
  // in the machine's order).
  struct Stored {
    bool plain;
    std::string_view bytes;
  };

  // The lines of one block one after another, each with its CR LF, and where the text of each
  // ends; the top bit of an end marks a line kept in UTF-16. Lines never straddle two blocks.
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
  std::vector<Block> blocks;

  // The blocks of store: none before its first line.
  static const std::vector<Block>& Of(const TLineStore& store);

  // The text of a stored line, into text (whose storage is reused) or as a string.
  static void TextOf(Stored line, std::u16string& text);
  static std::u16string TextOf(Stored line);

  // Calls f(Stored) for every line of the block in order.
  template <class F>
  static void ForEachStored(const Block& block, F&& f) {
    for (std::size_t k = 0; k < block.ends.size(); ++k) f(block.Line(k));
  }
  // The lines of a block in order: plain(bytes) for each run of plain lines, their bytes with
  // a CR LF after each, and other(Stored) for each other line.
  template <class Plain, class Other>
  static void ForEachRun(const Block& block, Plain&& plain, Other&& other) {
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
};

}  // namespace vorn
