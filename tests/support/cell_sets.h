// Cell sets for tests, built in the plainest way and with no help from the code under test.
#pragma once

#include <random>

#include "cubcellset/cell_set.h"
#include "foundations/cref.h"
#include "support/sets.h"

namespace velmora {

/// The cells with all their faces.
inline CodeSet closureOf(const CodeSet& cells) {
  CodeSet closed;
  for (const Codes& cell : cells) {
    Codes lo = cell, hi = cell;
    for (std::size_t axis = 0; axis < cell.size(); ++axis) {
      lo[axis] -= cell[axis] & 1;
      hi[axis] += cell[axis] & 1;
    }
    closed.merge(block(lo, hi));
  }
  return closed;
}

inline CodeSet randomSubset(const CodeSet& cells, unsigned percent, std::mt19937& random) {
  CodeSet chosen;
  for (const Codes& cell : cells) {
    if (random() % 100 < percent) chosen.insert(cell);
  }
  return chosen;
}

/// Every position of a box.
inline CodeSet wholeBox(Codes widths) {
  for (int& width : widths) --width;
  return block(Codes(widths.size()), widths);
}

/// A closed set in a box of odd widths or, unless `closed`, such a set without a closed subset.
inline CodeSet randomComplex(const Codes& widths, bool closed, std::mt19937& random) {
  CodeSet cells = closureOf(randomSubset(wholeBox(widths), 5 + random() % 40, random));
  if (closed) return cells;
  for (const Codes& cell : closureOf(randomSubset(cells, 1 + random() % 6, random))) {
    cells.erase(cell);
  }
  return cells;
}

/// The cells, unmoved, in a box of these widths.
template <int dim>
CRef<CellSet<dim>> cellSetOf(const Codes& widths, const CodeSet& cells) {
  auto set = makeCRef<CellSet<dim>>();
  bitmapOf<dim>(Bitmap<dim>::toCoords(widths), cells).swap(set());
  return set;
}

/// The real projective plane, made of ten triangles on six vertices with one axis for each vertex.
inline CodeSet projectivePlane() {
  CodeSet cells;
  for (const std::string triangle :
       {"012", "023", "034", "045", "051", "124", "235", "341", "452", "513"}) {
    Codes corner(6);
    for (const char vertex : triangle) corner[vertex - '0'] = 2;
    for (const Codes& cell : block(Codes(6), corner)) {
      if (std::ranges::max(cell) == 2) cells.insert(cell);
    }
  }
  return cells;
}

}  // namespace velmora
