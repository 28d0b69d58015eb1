// Looking around one cell, and around the 64 cells of a word at once.
//
// A word is named by `start`, the position of its bit 0. Its cells differ on axis 0 alone, so along
// any other axis their neighbours fill one word too, bit for bit.
#pragma once

#include <bit>

#include "cubcellset/cell_set.h"

namespace velmora {

inline constexpr Word evenBits = 0x5555555555555555;  ///< Cells that are a point on axis 0.
inline constexpr Word oddBits = ~evenBits;            ///< Cells that span an interval on axis 0.

/// Whether a step from `cell` to `side`, -1 or +1, stays in the padded box.
template <class P_EuclSet, class P_Simplificator>
bool CubCellSetT<P_EuclSet, P_Simplificator>::hasNeighbour(const BitCoordIter& cell, int axis,
                                                           int side) const {
  return side < 0 ? cell.coord(axis) > 0 : cell.coord(axis) < this->paddedBitWidth[axis] - 1;
}

/// Calls `visit(axis, side)` for every face or coface of `cell` that is in the set.
template <class P_EuclSet, class P_Simplificator>
template <class Visit>
void CubCellSetT<P_EuclSet, P_Simplificator>::forEachNeighbour(const BitCoordIter& cell,
                                                               Relation relation,
                                                               Visit visit) const {
  const auto look = [&](int axis, int side) {
    if (!hasNeighbour(cell, axis, side)) return;
    typename P_EuclSet::BitIterator neighbour = cell;
    neighbour.step(axis, side);
    if (neighbour.getBit()) visit(axis, side);
  };
  for (int axis = 0; axis < dim; ++axis) {
    if (cell.nondegenerate(axis) != (relation == Relation::face)) continue;
    look(axis, -1);
    look(axis, +1);
  }
}

template <class P_EuclSet, class P_Simplificator>
bool CubCellSetT<P_EuclSet, P_Simplificator>::findUniqueNeighbour(const BitCoordIter& cell,
                                                                  Relation relation,
                                                                  BitCoordIter& found) const {
  int count = 0;
  forEachNeighbour(cell, relation, [&](int axis, int side) {
    if (++count == 1) (found = cell).step(axis, side);
  });
  return count == 1;
}

template <class P_EuclSet, class P_Simplificator>
bool CubCellSetT<P_EuclSet, P_Simplificator>::findUniqueFace(const BitCoordIter& cell,
                                                             BitCoordIter& face) const {
  return findUniqueNeighbour(cell, Relation::face, face);
}

template <class P_EuclSet, class P_Simplificator>
bool CubCellSetT<P_EuclSet, P_Simplificator>::findUniqueCoface(const BitCoordIter& cell,
                                                               BitCoordIter& coface) const {
  return findUniqueNeighbour(cell, Relation::coface, coface);
}

template <class P_EuclSet, class P_Simplificator>
void CubCellSetT<P_EuclSet, P_Simplificator>::appendCofaces(
    const BitCoordIter& cell, std::vector<BitCoordIter>& cofaces) const {
  const BitCoordIter face = cell;  // `cell` may lie in the vector, which moves as it grows.
  forEachNeighbour(face, Relation::coface,
                   [&](int axis, int side) { cofaces.emplace_back(face).step(axis, side); });
}

/// The cells of the word that have dimension `ownDim`.
template <class P_EuclSet, class P_Simplificator>
Word CubCellSetT<P_EuclSet, P_Simplificator>::cellsOfDimension(const BitCoordIter& start,
                                                               int ownDim) const {
  const int onAxis0 = ownDim - start.ownDim();
  return *start.wIt & (onAxis0 == 0 ? evenBits : onAxis0 == 1 ? oddBits : 0);
}

/// For every position of the word, whether its neighbour on axis 0, to `side`, is in the set.
template <class P_EuclSet, class P_Simplificator>
Word CubCellSetT<P_EuclSet, P_Simplificator>::neighboursInRow(const BitCoordIter& start,
                                                              int side) const {
  const Word* word = start.wIt;
  if (side < 0) return *word << 1 | (start.coord(0) > 0 ? word[-1] >> 63 : 0);
  const bool endsRow = start.coord(0) == this->paddedBitWidth[0] - bitsPerWord;
  return *word >> 1 | (endsRow ? 0 : word[1] << 63);
}

/// Calls `visit` for every cell of dimension `ownDim` that is still in the set when the walk, which
/// goes in storage order, reaches it.
template <class P_EuclSet, class P_Simplificator>
template <class Visit>
void CubCellSetT<P_EuclSet, P_Simplificator>::forEachCell(int ownDim, Visit visit) const {
  this->forEachOccupiedWord([&](const BitCoordIter& start) {
    Word ahead = cellsOfDimension(start, ownDim);
    while (ahead != 0) {
      BitCoordIter cell = start;
      cell.bit = std::countr_zero(ahead);
      cell.coords[0] += cell.bit;
      visit(cell);
      ahead &= ahead - 1;
      ahead &= *start.wIt;  // The visit may have removed cells.
    }
  });
}

}  // namespace velmora
