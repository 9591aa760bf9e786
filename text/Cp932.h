// Code page 932 as Windows converts it, from one table on every platform: the bytes of the
// host's files read and write the same everywhere.
#pragma once

#include <string>
#include <string_view>

namespace vorn::cp932 {

// Lead bytes 81..9F and E0..FC; trail bytes 40..7E and 80..FC.
inline constexpr int kLeadCount = 60;
inline constexpr int kTrailCount = 188;
inline constexpr char16_t kDefaultChar = u'\u30FB';  // ・, what an unmapped sequence reads as

// The character of each single byte; 0 for a lead byte. Generated (Cp932Table.cpp).
extern const char16_t kSingle[256];
// The character of each lead+trail pair, row by row; 0 where the pair is unmapped.
extern const char16_t kPairs[kLeadCount * kTrailCount];

// Never fails: a lead byte whose pair is unmapped reads as kDefaultChar, taking a trail byte
// after it along, but never any other byte (a line end, a quote, a blank).
std::u16string Decode(std::string_view bytes);
// The same into text, whose storage is reused.
void Decode(std::string_view bytes, std::u16string& text);

// True when the code page holds every character of text: Encode writes no '?' in its place.
bool Holds(std::u16string_view text);

// What the code page cannot hold becomes '?', a surrogate pair one '?': no look-alike.
std::string Encode(std::u16string_view text);

}  // namespace vorn::cp932
