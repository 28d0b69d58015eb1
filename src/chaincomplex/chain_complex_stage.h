#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "chaincomplex/reducible_complex.h"
#include "cubcellset/cell_set.h"
#include "foundations/cref.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"

namespace velmora {

/// The cells of the set, with their doubled coordinates as codes.
template <int dim>
std::set<ElementaryCell> elementaryCellsOf(const CellSet<dim>& cells) {
  std::vector<typename CellSet<dim>::Coords> codes;
  codes.reserve(cells.cardinality());
  for (typename CellSet<dim>::PointIterator cell(cells); cell < cells.end(); ++cell) {
    codes.push_back(cell.coords);
  }

  // Storage order has axis 0 fastest, the order of cells has it slowest. Sorting here is much
  // cheaper than letting the set search for the place of every cell.
  std::ranges::sort(codes);
  std::set<ElementaryCell> ordered;
  for (const auto& cell : codes) ordered.emplace_hint(ordered.end(), cell.data(), dim);
  return ordered;
}

/// The stage from geometry to algebra: a new chain complex with one generator for every cell.
template <int dim>
CRef<ReducibleFreeChainComplex> buildReducibleChainComplex(CRef<CellSet<dim>> cells) {
  const Stopwatch watch;
  auto complex = makeCRef<ReducibleFreeChainComplex>(elementaryCellsOf(cells()));
  fcout << "Reducible chain complex (over Z) construction of CubCelSet completed in " << watch
        << std::endl;
  return complex;
}

}  // namespace velmora
