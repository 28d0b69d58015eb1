#pragma once

#include "cubcellset/cell_set.h"
#include "foundations/cref.h"

namespace velmora {

/// Reads a file of any of the input formats as a set of dimension `dim`. The result has at least
/// one cell, and its cells form a chain complex.
///
/// Throws `EmbDimException` if the file might be of another dimension. Other errors are final.
template <int dim>
CRef<CellSet<dim>> readCubCellSet(const char* fileName);

}  // namespace velmora
