// The box of a bitmap, and the constructors that are given one.
#include <algorithm>
#include <cassert>
#include <utility>

#include "foundations/bitmap.h"
#include "foundations/box_limits.h"

namespace velmora {

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(CoordsView widths, bool clear) : P_BitSet(0, false) {
  setBox(widths);
  this->allocate();
  if (clear) this->clear();
}

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(int width, bool clear)
    : EuclBitSetT(Point::all(width).c, clear) {}

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(const EuclBitSetT& other, bool clear)
    : P_BitSet(other, clear) {
  setBox(other.bitWidths());
}

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(CoordsView widths, Word* words) : P_BitSet(0, false) {
  setBox(widths);
  P_BitSet(static_cast<int>(this->length), words).swap(*this);
}

template <class P_BitSet, int dim>
EuclBitSetT<P_BitSet, dim>::EuclBitSetT(EuclBitSetT&& other) noexcept : EuclBitSetT(0, false) {
  swap(other);
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::operator=(const EuclBitSetT& other) -> EuclBitSetT& {
  if (this != &other) *this = EuclBitSetT(other, false);
  return *this;
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::operator=(EuclBitSetT&& other) noexcept -> EuclBitSetT& {
  EuclBitSetT(std::move(other)).swap(*this);
  return *this;
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::swap(EuclBitSetT& other) noexcept {
  P_BitSet::swap(other);
  std::swap(paddedBitWidth, other.paddedBitWidth);
  std::swap(wordWidth, other.wordWidth);
  std::swap(wordStride, other.wordStride);
  std::swap(cornerOffset, other.cornerOffset);
  std::swap(carryOffset, other.carryOffset);
  std::swap(bitWidth0, other.bitWidth0);
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::setBox(CoordsView widths) {
  paddedBitWidth = toCoords(widths);
  computePaddedWidths();
  computeStrides();
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::computePaddedWidths() {
  this->length = checkedWordCount(paddedBitWidth);
  bitWidth0 = paddedBitWidth[0];
  wordWidth = paddedBitWidth;
  wordWidth[0] = wordsPerRow(bitWidth0);
  paddedBitWidth[0] = wordWidth[0] * bitsPerWord;
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::computeStrides() {
  wordStride[0] = carryOffset[0] = cornerOffset = 1;
  for (int axis = 1; axis < dim; ++axis) {
    wordStride[axis] = wordWidth[axis - 1] * wordStride[axis - 1];
    const int bitStride = bitsPerWord * wordStride[axis];
    // The difference fits an int even where twice the corner offset does not.
    carryOffset[axis] = static_cast<int>(bitStride - 2 * std::int64_t{cornerOffset});
    cornerOffset += bitStride;
  }
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::bitWidths() const -> Coords {
  Coords widths = paddedBitWidth;
  widths[0] = bitWidth0;
  return widths;
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::toCoords(std::span<const int> values) -> Coords {
  assert(values.size() >= dim);
  Coords coords;
  std::copy_n(values.begin(), dim, coords.begin());
  return coords;
}

}  // namespace velmora
