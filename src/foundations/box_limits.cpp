/*
 * Narrows 64-bit widths to int and decides whether a box can be a bitmap. The tests in
 * checkedWordCount run in a fixed order: a negative width must be refused first, because
 * countWords converts widths to unsigned numbers. Every refusal is a runtime_error.
 */
#include "foundations/box_limits.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include "foundations/bit_set.h"
#include "foundations/message.h"

namespace velmora {
namespace {

constexpr int maxInt = std::numeric_limits<int>::max();
// The largest multiple of the word size that fits an int, so that a row padded to whole words
// still has an int width.
constexpr int maxRowWidth = maxInt - maxInt % bitsPerWord;

[[noreturn]] void refuseBox(std::span<const int> widths, const std::string& reason) {
  std::string box;
  for (const int width : widths) box += compose(box.empty() ? "" : " x ", width);
  throw std::runtime_error(compose("A bitmap of ", box, " is not possible: ", reason));
}

int floorLog2(std::uint64_t value) {
  return static_cast<int>(std::bit_width(value | 1)) - 1;
}

/// The exact number of words, or the largest 64-bit number if there are more.
std::uint64_t countWords(std::span<const int> widths) {
  constexpr auto most = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t length = wordsPerRow(widths[0]);
  for (std::size_t axis = 1; axis < widths.size(); ++axis) {
    const std::uint64_t width = widths[axis];
    if (floorLog2(length) + floorLog2(width) > 64) {
      throw std::runtime_error(
          compose("Size of unsigned long int is to small to contain the length of the bitmap:\n  ",
                  "paddedBitWidth[", axis, "]=", width, " length=", length, "\n"));
    }
    // Dividing first keeps the product from wrapping round. A width of 0 must skip the division,
    // and then makes the length 0.
    if (width != 0 && length > most / width) return most;
    length *= width;
  }
  return length;
}

/// Whether the jumps between neighbouring pixels, counted in bits, all fit an int.
bool offsetsFit(std::span<const int> widths) {
  std::int64_t stride = std::int64_t{bitsPerWord} * wordsPerRow(widths[0]);
  std::int64_t corner = 1;
  for (const int width : widths.subspan(1)) {
    // For a first width of 100 the stride is 128 bits, so the second axis gets a carry of 128 - 2
    // = 126 and a corner of 129. As both are tested before the stride grows, the product below
    // stays within 64 bits.
    const std::int64_t carry = stride - 2 * corner;
    corner += stride;
    if (!std::in_range<int>(carry) || !std::in_range<int>(corner)) return false;
    stride *= width;
  }
  return true;
}

}  // namespace

int checkedWidth(std::int64_t width) {
  if (width > maxInt) {
    throw std::runtime_error(compose("The set needs a box of ", width,
                                     " positions along one axis; the limit is ", maxInt));
  }
  return static_cast<int>(width);
}

int widthBetween(std::int64_t lowest, std::int64_t highest) {
  return checkedWidth(highest - lowest + 1);
}

int wordsPerRow(int width) {
  // Rounds up without an addition that could overflow near the largest int: 65 gives 1 + 1 = 2,
  // and 0 gives 0.
  return width / bitsPerWord + (width % bitsPerWord != 0);
}

int checkedWordCount(std::span<const int> widths) {
  if (std::ranges::min(widths) < 0) refuseBox(widths, "a width is negative");
  const std::uint64_t length = countWords(widths);
  if (widths[0] > maxRowWidth) {
    refuseBox(widths, compose("the limit for the first width is ", maxRowWidth));
  }
  if (length > maxInt) refuseBox(widths, compose("the limit is ", maxInt, " words of 64 bits"));
  if (!offsetsFit(widths)) {
    refuseBox(widths, compose("neighbouring pixels would lie more than ", maxInt, " bits apart"));
  }
  return static_cast<int>(length);
}

}  // namespace velmora
