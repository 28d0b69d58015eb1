/*
 * Instantiates the bitmap members from the three .ipp files for every dimension listed in
 * dimensions.h.
 */
#include "foundations/bitmap.h"

#include "foundations/bitmap_geometry.ipp"
#include "foundations/bitmap_import.ipp"
#include "foundations/bitmap_morphology.ipp"
#include "foundations/dimensions.h"

namespace velmora {

#define INSTANTIATE(dim) template class EuclBitSetT<BitSet, dim>;
VELMORA_FOR_EACH_DIMENSION(INSTANTIATE)

}  // namespace velmora
