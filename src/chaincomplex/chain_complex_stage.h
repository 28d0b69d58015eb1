#pragma once

#include "chaincomplex/reducible_complex.h"
#include "cubcellset/cell_set.h"
#include "foundations/cref.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"

namespace velmora {

/// The cells of the set, with their doubled coordinates as codes.
template <int dim>
CellsByDimension sortedCellsOf(const CellSet<dim>& cells) {
  if (cells.isEmpty()) return {};
  CellsByDimension sorted(dim + 1, SortedCells(dim));
  for (typename CellSet<dim>::PointIterator cell(cells); cell < cells.end(); ++cell) {
    sorted[cell.ownDim()].append(cell.coords);
  }
  for (SortedCells& ofOneDimension : sorted) ofOneDimension.sortFromStorageOrder();
  return sorted;
}

/// The stage from geometry to algebra: a new chain complex with one generator for every cell.
template <int dim>
CRef<ReducibleFreeChainComplex> buildReducibleChainComplex(CRef<CellSet<dim>> cells) {
  const Stopwatch watch;
  auto complex = makeCRef<ReducibleFreeChainComplex>(sortedCellsOf(cells()));
  fcout << "Reducible chain complex (over Z) construction of CubCelSet completed in " << watch
        << std::endl;
  return complex;
}

}  // namespace velmora
