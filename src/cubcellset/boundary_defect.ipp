// The test that the boundary of a boundary is zero.
//
// There are two ways from a cell down to a face two dimensions lower, and they have opposite signs.
// So that face drops out of the boundary of the boundary if the set holds both ways, or neither.
#include <bit>

#include "cubcellset/cell_neighbours.ipp"

namespace velmora {

template <class P_EuclSet, class P_Simplificator>
auto CubCellSetT<P_EuclSet, P_Simplificator>::findBoundaryDefect() const
    -> std::optional<BoundaryDefect> {
  std::optional<BoundaryDefect> defect;
  this->forEachOccupiedWord([&](const BitCoordIter& start) {
    if (!defect) defect = findDefectInWord(start);
  });
  return defect;
}

template <class P_EuclSet, class P_Simplificator>
auto CubCellSetT<P_EuclSet, P_Simplificator>::findDefectInWord(const BitCoordIter& start) const
    -> std::optional<BoundaryDefect> {
  // For every position of a word, whether it has a face in the set on that axis and side.
  const auto faces = [&](const BitCoordIter& word, int axis, int side) -> Word {
    if (axis == 0) return neighboursInRow(word, side) & oddBits;
    if (!word.nondegenerate(axis) || !hasNeighbour(word, axis, side)) return 0;
    return word.wIt[side * this->wordStride[axis]];
  };

  // Every face two dimensions lower is one step along `axis` and one along `otherAxis` away. Either
  // step alone leads to a cell between.
  for (int axis = 1; axis < dim; ++axis) {
    for (const int side : {-1, +1}) {
      if (!start.nondegenerate(axis) || !hasNeighbour(start, axis, side)) continue;
      const BitCoordIter between = BitCoordIter(start).step(axis, side);

      for (int otherAxis = 0; otherAxis < axis; ++otherAxis) {
        for (const int otherSide : {-1, +1}) {
          const Word oneWayOnly = *between.wIt ^ faces(start, otherAxis, otherSide);
          const Word defects = *start.wIt & faces(between, otherAxis, otherSide) & oneWayOnly;
          if (defects == 0) continue;

          Point cell = start.point();
          cell[0] += std::countr_zero(defects);
          Point face = cell;
          face[axis] += side;
          face[otherAxis] += otherSide;
          return BoundaryDefect{cell, face};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace velmora
