// Filling a cell set: place the given cells, then add their faces if they stand for closed cubes.
#include <stdexcept>

#include "cubcellset/cell_neighbours.ipp"
#include "foundations/box_limits.h"

namespace velmora {
namespace {

/// The number of doubled coordinates from one grid point to another.
int doubledWidth(std::int64_t lowest, std::int64_t highest) {
  return widthBetween(2 * lowest, 2 * highest);
}

template <class Coords>
Coords doubledWidths(Coords widths) {
  for (int& width : widths) width = doubledWidth(0, width);
  return widths;
}

/// Moves bit x of the lower half of `pixels` to bit 2x + 1, the doubled coordinate of that pixel.
constexpr Word spreadToOddBits(Word pixels) {
  pixels &= lowBits(32);
  pixels = (pixels | pixels << 16) & 0x0000FFFF0000FFFF;
  pixels = (pixels | pixels << 8) & 0x00FF00FF00FF00FF;
  pixels = (pixels | pixels << 4) & 0x0F0F0F0F0F0F0F0F;
  pixels = (pixels | pixels << 2) & 0x3333333333333333;
  pixels = (pixels | pixels << 1) & evenBits;
  return pixels << 1;
}

}  // namespace

template <class P_EuclSet, class P_Simplificator>
CubCellSetT<P_EuclSet, P_Simplificator>::CubCellSetT(const P_EuclSet& fullCubes)
    : P_EuclSet(doubledWidths(fullCubes.bitWidths()), true) {
  fullCubes.forEachOccupiedWord([&](const BitCoordIter& start) {
    const Word pixels = *start.wIt & lowBits(fullCubes.bitWidth0 - start.coord(0));
    Point target;
    target[0] = 2 * start.coord(0);
    for (int axis = 1; axis < dim; ++axis) target[axis] = 2 * start.coord(axis) + 1;

    Word* cubes = BitCoordIter(*this, target).wIt;
    cubes[0] = spreadToOddBits(pixels);
    if (pixels >> 32) cubes[1] = spreadToOddBits(pixels >> 32);
  });
  addAllFaces();
}

template <class P_EuclSet, class P_Simplificator>
CubCellSetT<P_EuclSet, P_Simplificator>::CubCellSetT(const RepSet<ElementaryCell>& cells)
    : CubCellSetT() {
  importRepSetOfElementaryCube(cells);
}

template <class P_EuclSet, class P_Simplificator>
CubCellSetT<P_EuclSet, P_Simplificator>::CubCellSetT(const RepSet<ElementaryCube>& cubes)
    : CubCellSetT() {
  importRepSetOfElementaryCube(cubes);
  addAllFaces();
}

/// Makes this the smallest box that holds the elements, with one bit set for each of them.
template <class P_EuclSet, class P_Simplificator>
template <class ESET>
void CubCellSetT<P_EuclSet, P_Simplificator>::importRepSetOfElementaryCube(
    const RepSet<ESET>& elements) {
  for (const ESET& element : elements) {
    if (element.embDim() != dim) {
      throw std::runtime_error(
          "CubCellSetT<P_EuclSet,P_CubCellSetSimplificator>::importRepSetOfElementaryCube: "
          "incorrect embedding dimension");
    }
  }

  Coords min{}, max{}, widths{};
  elements.enclosingBox(min.data(), max.data());
  for (int axis = 0; axis < dim; ++axis) widths[axis] = doubledWidth(min[axis], max[axis]);
  P_EuclSet(widths, true).swap(*this);

  for (const ESET& element : elements) {
    Point cell;
    for (int axis = 0; axis < dim; ++axis) cell[axis] = element.codes[axis] - 2 * min[axis];
    this->setPixel(cell);
  }
}

/// Closes the set one axis at a time: a cell that spans an interval on that axis brings in both its
/// ends. Every width must be odd, so that those ends lie in the box.
template <class P_EuclSet, class P_Simplificator>
void CubCellSetT<P_EuclSet, P_Simplificator>::addAllFaces() {
  for (Word& word : this->allWords()) {
    const Word intervals = word & oddBits;
    word |= intervals >> 1 | intervals << 1;
    if (intervals >> 63) (&word)[1] |= 1;  // The upper end of bit 63 is in the next word.
  }
  for (int axis = 1; axis < dim; ++axis) {
    const int stride = this->wordStride[axis];
    this->forEachOccupiedWord([&](const BitCoordIter& start) {
      if (!start.nondegenerate(axis)) return;
      start.wIt[-stride] |= *start.wIt;
      start.wIt[stride] |= *start.wIt;
    });
  }
}

}  // namespace velmora
