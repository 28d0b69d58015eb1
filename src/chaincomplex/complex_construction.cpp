// The ways to build a reducible chain complex.
#include <array>
#include <cassert>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>

#include "chaincomplex/matrix_complex.h"
#include "chaincomplex/reducible_complex.h"
#include "foundations/elementary_cell.h"
#include "foundations/message.h"

namespace velmora {
namespace {

constexpr const char* noMemoryForCells =
    "Memory request for ReducibleFreeChainComplex from set<GeneratorType2> failed";

// A set iterates in increasing order, so each list comes out sorted, as matchFaces needs.
template <class Cell>
CellsByDimension byDimension(const std::set<Cell>& cells) {
  if (cells.empty()) return {};
  const int embDim = cells.begin()->embDim();
  CellsByDimension sorted(embDim + 1, SortedCells(embDim));
  for (const Cell& cell : cells) {
    assert(cell.embDim() == embDim);
    sorted[cell.ownDim()].append(cell.codes);
  }
  return sorted;
}

/// Calls `found(id, face)` for every term of the boundary of each of `cells`.
///
/// A step along an axis keeps the order of the cells. So the faces on one side of one axis come up
/// in increasing order, and a cursor that only moves forward finds them all.
template <class Found>
void matchFaces(const SortedCells& cells, const SortedCells& faces, int embDim, Found found) {
  // One cursor for each axis and side, since only the faces of one such pair come up in order.
  std::vector<std::array<std::size_t, 2>> cursors(embDim);
  for (std::size_t id = 0; id < cells.size(); ++id) {
    int sign = 1;
    for (int axis = 0; axis < embDim; ++axis) {
      // An even code means the cell has no extent along this axis, so it has no faces there and
      // the sign stays as it is.
      if (cells[id][axis] % 2 == 0) continue;
      for (const int side : {-1, +1}) {
        std::size_t& cursor = cursors[axis][side > 0];
        // A face that is not in the set adds no term. For a square with codes (1, 1), the signs
        // are -1 and +1 along axis 0, then +1 and -1 along axis 1.
        if (faces.seekNeighbour(cursor, cells[id], axis, side)) {
          found(static_cast<int>(id), Term{static_cast<int>(cursor), side * sign});
        }
      }
      sign = -sign;
    }
  }
}

}  // namespace

ReducibleFreeChainComplex::ReducibleFreeChainComplex(const CellsByDimension& cells) try {
  // There is one list per dimension from 0 to the embedding dimension, so topDim() can serve below
  // as the number of axes. No lists give -1, and both loops are skipped.
  setTopDim(static_cast<int>(cells.size()) - 1);
  // All generators must exist before the first link, which writes to the tables of two dimensions.
  for (int d = 0; d <= topDim(); ++d) addGenerators(d, cells[d].size());
  for (int d = topDim(); d >= 1; --d) {
    matchFaces(cells[d], cells[d - 1], topDim(), [&](int id, Term face) { link(d, id, face); });
  }
} catch (const std::bad_alloc&) {
  throw std::runtime_error(noMemoryForCells);
}

template <class GeneratorType2>
ReducibleFreeChainComplex::ReducibleFreeChainComplex(const std::set<GeneratorType2>& cells) try
    : ReducibleFreeChainComplex(byDimension(cells)) {
} catch (const std::bad_alloc&) {
  throw std::runtime_error(noMemoryForCells);
}

template <class GeneratorType2>
ReducibleFreeChainComplex::ReducibleFreeChainComplex(const std::vector<GeneratorType2>& cubes) try {
  if (cubes.empty()) return;
  setTopDim(cubes.front().embDim());

  std::vector<std::map<GeneratorType2, int>> ids(boundaries.size());
  const auto idOf = [&](const GeneratorType2& cube) {
    const int d = cube.ownDim();
    // The id is the number of generators so far in this dimension. A cube seen before keeps its
    // id, so duplicates in the input collapse into one generator.
    const auto [entry, isNew] = ids[d].try_emplace(cube, boundaries[d].idLimit());
    if (isNew) addGenerators(d, 1);
    return entry->second;
  };

  for (const GeneratorType2& cube : cubes) idOf(cube);
  // Going downward matters: idOf adds faces missing from the input to dimension d - 1, and the
  // next round then links their own faces. A lone square gains its edges at d = 2 and its vertices
  // at d = 1.
  for (int d = topDim(); d >= 1; --d) {
    for (const auto& [cube, id] : ids[d]) {
      std::map<GeneratorType2, int> faces;
      cube.boundary(faces);
      for (const auto& [face, coefficient] : faces) link(d, id, {idOf(face), coefficient});
    }
  }
} catch (const std::bad_alloc&) {
  throw std::runtime_error(
      "Memory request for ReducibleFreeChainComplex from vector<GeneratorType2> failed");
}

// The constructor templates are defined in this source file, so each cell type used elsewhere
// needs an instantiation here.
template ReducibleFreeChainComplex::ReducibleFreeChainComplex(const std::set<ElementaryCell>&);
template ReducibleFreeChainComplex::ReducibleFreeChainComplex(const std::vector<ElementaryCube>&);

ReducibleFreeChainComplex::ReducibleFreeChainComplex(const MatrixChainComplex& matrices) try {
  setTopDim(matrices.topDim);
  for (int d = 0; d <= topDim(); ++d) {
    addGenerators(d, matrices.groups[d].count);
    // Columns stand for generators of dimension d and rows for those of d - 1, which the previous
    // round added. The matrix for d = 0 must have no nonzero entry, as link needs a dimension
    // below.
    const IntMatrix& matrix = matrices.boundaryMatrices[d].matrix;
    for (int j = 1; j <= matrix.cols; ++j) {
      for (int i = 1; i <= matrix.rows; ++i) {
        // Matrix indices start at 1 and ids at 0: an entry 3 in row 2, column 1 links generator 0
        // to face 1 with coefficient 3.
        if (matrix(i, j) != 0) link(d, j - 1, {i - 1, matrix(i, j)});
      }
    }
  }
} catch (const std::bad_alloc&) {
  throw std::runtime_error("Memory request for ReducibleFreeChainComplex failed");
}

void ReducibleFreeChainComplex::setTopDim(int top) {
  boundaries.resize(top + 1);
  coboundaries.resize(top + 1);
}

// The limit on the total keeps ids, Betti numbers and counts of pairs within an int.
void ReducibleFreeChainComplex::addGenerators(int d, std::size_t count) {
  constexpr std::size_t limit = std::numeric_limits<int>::max();
  std::size_t total = count;
  for (const ChainTable& table : boundaries) total += table.idLimit();
  if (total > limit) {
    throw std::runtime_error(
        compose("The chain complex is too large: the limit is ", limit, " generators"));
  }
  // The casts cannot overflow after the check above. Both tables grow together, so an id means the
  // same generator in each.
  boundaries[d].addGenerators(static_cast<int>(count));
  coboundaries[d].addGenerators(static_cast<int>(count));
}

void ReducibleFreeChainComplex::link(int d, int coface, Term face) {
  // Every term is stored twice, by coface and by face, with the same coefficient. The two tables
  // must stay mirror images. Requires d >= 1.
  boundaries[d][coface].insert(face);
  coboundaries[d - 1][face.id].insert({coface, face.coefficient});
}

}  // namespace velmora
