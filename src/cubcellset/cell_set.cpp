/*
 * Instantiates the cell set for each supported dimension, so that code including only the header
 * can link to the members defined in the .ipp files.
 */
#include "cubcellset/cell_set.h"

#include "cubcellset/boundary_defect.ipp"
#include "cubcellset/cell_neighbours.ipp"
#include "cubcellset/cell_set_import.ipp"
#include "cubcellset/collapse.ipp"
#include "cubcellset/coreduction.ipp"
#include "foundations/dimensions.h"

namespace velmora {

#define INSTANTIATE(dim) template class CubCellSetT<Bitmap<dim>, NoSimplificator>;
VELMORA_FOR_EACH_DIMENSION(INSTANTIATE)

}  // namespace velmora
