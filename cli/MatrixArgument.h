// The map options of "transform": each names a map by a few comma-separated numbers.
#pragma once

#include <vorn/Transform.h>

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vorn::cli {

// The map an option makes of its numbers, or why they make none.
using MapMaker = std::variant<TMatrix, std::string> (*)(std::span<const double> numbers);

struct MapOption {
  const char* name;     // "--move"
  const char* numbers;  // the numbers it takes, for help and messages: "DX,DY"
  const char* help;
  unsigned counts;  // bit n set: it takes n numbers
  MapMaker make;    // called with a count it takes
};

// --move, --rotate, --scale, --mirror and --matrix, in that order.
std::span<const MapOption> MapOptions();

// The map that option asks for with text, e.g. "10,-5" for --move; or, when text holds a count
// of numbers the option does not take, an item that is no number or numbers that make no map,
// the message that follows "vorn-cli: --move: ". Numbers are read as std::from_chars reads
// them, a full stop for the decimal point, an exponent allowed, no blanks, no sign "+", and must
// be finite. Whether the map has an inverse is Transform's to say.
std::variant<TMatrix, std::string> ParseMap(const MapOption& option, std::string_view text);

}  // namespace vorn::cli
