// Bitmaps made from a set of cubes, or from a piece of another bitmap.
#include "foundations/bitmap.h"
#include "foundations/box_limits.h"
#include "foundations/exceptions.h"

namespace velmora {

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(const RepSet<ElementaryCube>& cubes)
    : EuclBitSetT(0, false) {
  importRepSetOfElementaryCube(cubes);
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::importRepSetOfElementaryCube(const RepSet<ElementaryCube>& cubes) {
  if (cubes.embDim() != dim) {
    throw EmbDimException(
        "EuclBitSetT<P_BitSet,dim>::importRepSetOfElementaryCube: incorrect embedding dimension");
  }

  Coords min{}, max{}, widths{};
  cubes.lowerCornerBox(min.data(), max.data());
  for (int axis = 0; axis < dim; ++axis) widths[axis] = widthBetween(min[axis], max[axis]);
  *this = EuclBitSetT(widths, true);

  for (const ElementaryCube& cube : cubes) {
    if (cube.ownDim() != dim) {
      throw DimException(
          "EuclBitSetT<P_BitSet,dim>::importRepSetOfElementaryCube: not a full elementary cube");
    }
    Point pixel;
    for (int axis = 0; axis < dim; ++axis) pixel[axis] = lowerEnd(cube.codes[axis]) - min[axis];
    setPixel(pixel);
  }
}

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(const EuclBitSetT& other, CoordsView lo, CoordsView hi)
    : EuclBitSetT(0, false) {
  Coords widths{};
  for (int axis = 0; axis < dim; ++axis) {
    if (lo[axis] < 0 || hi[axis] >= other.paddedBitWidth[axis] || hi[axis] < lo[axis]) {
      throw "EuclBitSetT: incorrect part\n";
    }
    widths[axis] = widthBetween(lo[axis], hi[axis]);
  }
  *this = EuclBitSetT(widths, true);

  forEachPixel([&](const BitCoordIter& pixel) {
    Point source = pixel.point();
    for (int axis = 0; axis < dim; ++axis) source[axis] += lo[axis];
    pixel.setBit(other.getPixelChecked(source));
  });
}

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(const EuclBitSetT& other, const std::vector<int>& lo,
                                        const std::vector<int>& hi)
    : EuclBitSetT(other, toCoords(lo), toCoords(hi)) {}

}  // namespace velmora
