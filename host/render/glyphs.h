// A small built-in bitmap font for captions, so pictures look the same on every machine, whatever fonts
// it has installed. Each glyph is 5 × 8 font pixels in a cell of 6 × 9; printable ASCII only, anything
// else shows as '?'.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bowline::render {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphRows = 8;
inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 9;

// The rows of `c`, top first; bit 4 is the leftmost column.
const std::array<uint8_t, kGlyphRows>& glyph(char c);

// The characters a text shows as: one per UTF-8 code point, '?' for all but printable ASCII.
std::string printable(std::string_view text);

}  // namespace bowline::render
