/*
 * Keeps cells in lexicographic order of their codes, axis 0 first, and finds neighbours by moving
 * a cursor forward through that order. Cells appended in bitmap order must be sorted before the
 * first search, which would otherwise stop too early.
 */
#include "chaincomplex/sorted_cells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace velmora {

// A radix sort. The cells are in order of their last axis already, and each pass keeps the order of
// cells that agree in its digit.
void SortedCells::sortFromStorageOrder() {
  constexpr int digitBits = 10;
  constexpr int digits = 1 << digitBits;
  std::vector<int> sorted(codes.size());
  for (int axis = embDim - 2; axis >= 0; --axis) {
    int largest = 0;
    for (std::size_t i = axis; i < codes.size(); i += embDim) largest = std::max(largest, codes[i]);

    // A largest code of 1500 takes two passes, and an axis of zeros takes none. The 64-bit shift
    // matters because `shift` can reach 40.
    for (int shift = 0; std::int64_t{largest} >> shift != 0; shift += digitBits) {
      const auto digitAt = [&](std::size_t i) { return (codes[i + axis] >> shift) & (digits - 1); };
      std::array<std::size_t, digits> place{};
      for (std::size_t i = 0; i < codes.size(); i += embDim) place[digitAt(i)] += embDim;
      // Counts become start positions: 4, 0, 6 turn into 0, 4, 4.
      std::exclusive_scan(place.begin(), place.end(), place.begin(), std::size_t{0});
      for (std::size_t i = 0; i < codes.size(); i += embDim) {
        std::size_t& target = place[digitAt(i)];
        for (int k = 0; k < embDim; ++k) sorted[target++] = codes[i + k];
      }
      codes.swap(sorted);
    }
  }
}

bool SortedCells::seekNeighbour(std::size_t& cursor, const int* cell, int axis, int side) const {
  // The cursor never moves back, so calls that share one must ask for neighbours in increasing
  // order.
  for (; cursor < count; ++cursor) {
    const int* candidate = (*this)[cursor];
    std::int64_t difference = 0;
    for (int i = 0; i < embDim && difference == 0; ++i) {
      difference = std::int64_t{candidate[i]} - cell[i] - (i == axis ? side : 0);
    }
    if (difference >= 0) return difference == 0;
  }
  return false;
}

}  // namespace velmora
