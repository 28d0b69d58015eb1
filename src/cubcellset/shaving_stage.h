#pragma once

#include "cubcellset/cell_set.h"
#include "foundations/cref.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"

namespace velmora {

/// The geometric stage: shrinks the cell set in place, keeping its homology, and returns it.
template <int dim>
CRef<CellSet<dim>> shaveCubCellSet(CRef<CellSet<dim>> cells) {
  const auto reduce = [&](const char* announcement, Count (CellSet<dim>::*reduction)()) {
    const Stopwatch watch;
    fcout << announcement << std::endl;
    (cells().*reduction)();
    const Count left = cells().cardinality();
    fcout << "Reduced in " << watch << " to " << left << " cells.\n";
  };
  reduce("Starting shaving via free face collapses.", &CellSet<dim>::collapseFreeFaces);
  reduce("Starting free coface collapses.", &CellSet<dim>::coreduce);
  return cells;
}

}  // namespace velmora
