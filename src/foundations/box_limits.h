// How large the box of a bitmap may be. Sizes are worked out here in 64 bits and checked once, so
// that coordinates, word indices and offsets are exact ints everywhere else.
#pragma once

#include <cstdint>
#include <span>

namespace velmora {

/// The width as an int; throws `runtime_error` if it is too large for one.
int checkedWidth(std::int64_t width);

/// The checked number of positions from `lowest` to `highest`, both included.
int widthBetween(std::int64_t lowest, std::int64_t highest);

/// The number of words that a row of `width` pixels fills.
int wordsPerRow(int width);

/// The number of words of a bitmap of these widths; throws `runtime_error` if there can be no such
/// bitmap.
int checkedWordCount(std::span<const int> widths);

}  // namespace velmora
