#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace velmora {

/// An ordered set of cells of one dimension. It is a single array of codes, which takes a fraction
/// of the memory of a `std::set`, and the place of a cell in it is that cell's id.
class SortedCells {
public:
  explicit SortedCells(int embDim) : embDim(embDim) {}

  /// Cells must come in increasing order, unless `sortFromStorageOrder` follows.
  void append(std::span<const int> cell) {
    codes.insert(codes.end(), cell.begin(), cell.end());
    ++count;
  }
  /// Sorts cells that came in the order of a bitmap: axis 0 fastest, and no code negative.
  void sortFromStorageOrder();

  std::size_t size() const { return count; }
  const int* operator[](std::size_t id) const { return codes.data() + id * embDim; }

  /// Moves `cursor` past the cells that come before the neighbour of `cell` on that axis and side,
  /// and returns whether it then stands on that neighbour.
  bool seekNeighbour(std::size_t& cursor, const int* cell, int axis, int side) const;

private:
  int embDim;
  std::size_t count = 0;
  std::vector<int> codes;
};

/// Entry d holds the cells of dimension d, from 0 up to their number of axes.
using CellsByDimension = std::vector<SortedCells>;

}  // namespace velmora
