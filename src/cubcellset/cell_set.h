#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundations/bitmap.h"
#include "foundations/rep_set.h"

namespace velmora {

/// A set of elementary cells, as a bitmap over doubled coordinates: on each axis 2a stands for the
/// point a and 2a + 1 for the interval from a to a + 1.
///
/// The dimension of a cell is the number of its odd coordinates. Its faces lie one step away along
/// an axis where its coordinate is odd, and its cofaces along one where it is even. The set need
/// not hold the faces of its cells.
template <class P_EuclSet, class P_CubCellSetSimplificator>
class CubCellSetT : public P_EuclSet {
public:
  static constexpr int dim = P_EuclSet::dimension;
  using typename P_EuclSet::BitCoordIter;
  using typename P_EuclSet::Coords;
  using typename P_EuclSet::Point;

  // Construction: cell_set_import.ipp.

  CubCellSetT() : P_EuclSet(0, false) {}
  /// A full cube for every pixel, with all its faces.
  explicit CubCellSetT(const P_EuclSet& fullCubes);
  /// Exactly these cells. The lowest corner of their box becomes the origin.
  explicit CubCellSetT(const RepSet<ElementaryCell>& cells);
  /// These cubes with all their faces. The lowest corner of their box becomes the origin.
  explicit CubCellSetT(const RepSet<ElementaryCube>& cubes);

  CubCellSetT(const CubCellSetT&) = delete;
  CubCellSetT& operator=(const CubCellSetT&) = delete;

  void swapBitmap(CubCellSetT& other) noexcept { P_EuclSet::swap(other); }

  // The neighbours of a cell: cell_neighbours.ipp. They are searched axis by axis, the lower one
  // before the upper.

  bool isVertex(const BitCoordIter& cell) const { return cell.ownDim() == 0; }
  /// Whether exactly one face of `cell` is in the set. `face` receives the first one found.
  bool findUniqueFace(const BitCoordIter& cell, BitCoordIter& face) const;
  /// Whether exactly one coface of `cell` is in the set. `coface` receives the first one found.
  bool findUniqueCoface(const BitCoordIter& cell, BitCoordIter& coface) const;
  /// Appends the cofaces of `cell` that are in the set.
  void appendCofaces(const BitCoordIter& cell, std::vector<BitCoordIter>& cofaces) const;

  // Whether the cells form a chain complex: boundary_defect.ipp.

  /// A cell and a face two dimensions lower that are both in the set, while just one of the two
  /// cells between them is. The boundary of the boundary of `cell` is then not zero.
  struct BoundaryDefect {
    Point cell;
    Point face;
  };
  /// A set with a defect has no homology, and must not be reduced. A closed set has none.
  std::optional<BoundaryDefect> findBoundaryDefect() const;

  // Reductions that keep the homology: collapse.ipp and coreduction.ipp.

  /// Removes cells that have exactly one coface, together with it. Returns the number of pairs.
  Count collapseFreeFaces();
  /// Removes cells that have exactly one face, together with it. Returns the number of vertices
  /// that a search started from; these are the vertices left.
  Count coreduce();

private:
  enum class Relation { face, coface };
  class CoreductionSearch;

  template <class ESET>
  void importRepSetOfElementaryCube(const RepSet<ESET>& elements);
  void addAllFaces();

  bool hasNeighbour(const BitCoordIter& cell, int axis, int side) const;
  template <class Visit>
  void forEachNeighbour(const BitCoordIter& cell, Relation relation, Visit visit) const;
  bool findUniqueNeighbour(const BitCoordIter& cell, Relation relation, BitCoordIter& found) const;
  Word cellsOfDimension(const BitCoordIter& start, int ownDim) const;
  Word neighboursInRow(const BitCoordIter& start, int side) const;
  template <class Visit>
  void forEachCell(int ownDim, Visit visit) const;

  std::optional<BoundaryDefect> findDefectInWord(const BitCoordIter& start) const;
  int collapseInWord(const BitCoordIter& start, Word faces);

  std::vector<std::uint64_t> spareList;  // Reserved; always empty.
};

/// The cell set reduces itself, so its simplification policy has nothing to add.
struct NoSimplificator {};

template <int dim>
using CellSet = CubCellSetT<Bitmap<dim>, NoSimplificator>;

}  // namespace velmora
