// The positions of a bitmap. Include bitmap.h to get them.
//
// None of them checks bounds: a step may leave the box, and the opposite step comes back. It is the
// caller who makes sure that a bit is only read or written inside.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "foundations/bitmap.h"
#include "foundations/message.h"

namespace velmora {

/// A bit position that can also step along the axes.
template <class P_BitSet, int dim>
class EuclBitSetT<P_BitSet, dim>::BitIterator : public velmora::BitIterator {
  using Base = velmora::BitIterator;

public:
  explicit BitIterator(const EuclBitSetT& bitmap) : Base(bitmap) {}
  BitIterator(const EuclBitSetT& bitmap, Word* word) : Base(bitmap, word) {}
  BitIterator(const EuclBitSetT& bitmap, int wordIndex, int bit) : Base(bitmap, wordIndex, bit) {}
  BitIterator(const EuclBitSetT& bitmap, const BitPosition& position) : Base(bitmap, position) {}
  /// The place in `bitmap` that `other` has in a bitmap of the same box.
  BitIterator(const EuclBitSetT& bitmap, const BitIterator& other) : Base(bitmap, other) {}

  BitIterator(const EuclBitSetT& bitmap, const Point& pixel)
      : Base(bitmap, pixel[0] / bitsPerWord, pixel[0] % bitsPerWord) {
    for (int axis = 1; axis < dim; ++axis) wIt += pixel[axis] * bitmap.wordStride[axis];
  }

  const EuclBitSetT& owner() const { return static_cast<const EuclBitSetT&>(*Base::owner); }

  /// Moves one pixel along `axis`: forward if `side` is +1, back if it is -1.
  void step(int axis, int side) {
    if (axis == 0) {
      moveBy(side);
    } else {
      wIt += side * owner().wordStride[axis];
    }
  }
  void incInDir(int axis) { step(axis, +1); }
  void decInDir(int axis) { step(axis, -1); }
};

/// A position that keeps its coordinates in step with it.
template <class P_BitSet, int dim>
class EuclBitSetT<P_BitSet, dim>::BitCoordIter : public BitIterator {
public:
  Coords coords{};

  explicit BitCoordIter(const EuclBitSetT& bitmap) : BitIterator(bitmap) {}
  explicit BitCoordIter(const BitIterator& position)
      : BitIterator(position), coords(Point(position).c) {}
  BitCoordIter(const EuclBitSetT& bitmap, const BitCoordIter& other)
      : BitIterator(bitmap, other), coords(other.coords) {}
  BitCoordIter(const EuclBitSetT& bitmap, const Point& pixel)
      : BitIterator(bitmap, pixel), coords(pixel.c) {}

  int embDim() const { return dim; }
  int coord(int axis) const { return coords[axis]; }
  const int* coordArray() const { return coords.data(); }
  Point point() const { return Point(coords); }
  /// Works the coordinates out afresh from the position, and writes them to `out`.
  void getCoords(int* out) const { std::ranges::copy(Point(*this).c, out); }
  /// False in the padding of axis 0; nothing else is tested.
  bool isInside() const { return coords[0] < this->owner().bitWidth0; }

  /// Whether the cell with these doubled coordinates spans an interval along `axis`.
  bool nondegenerate(int axis) const { return coords[axis] & 1; }
  /// The dimension of the cell with these doubled coordinates.
  int ownDim() const { return countOdd(coords); }

  BitCoordIter& step(int axis, int side) {
    coords[axis] += side;
    BitIterator::step(axis, side);
    return *this;
  }
  BitCoordIter& incInDir(int axis) { return step(axis, +1); }
  BitCoordIter& decInDir(int axis) { return step(axis, -1); }

  BitCoordIter& operator++() {
    BitIterator::operator++();
    incCoords();
    return *this;
  }

  /// Lets the coordinates follow a position that has moved `n` >= 0 bits on. False if that was
  /// past the last bit, where they start again from the origin.
  bool addToCoords(Count n) {
    if (this->owner().length == 0) return false;
    for (int axis = 0; axis < dim; ++axis) {
      const int width = this->owner().paddedBitWidth[axis];
      n += coords[axis];
      if (n < width) {
        coords[axis] = static_cast<int>(n);
        return true;
      }
      coords[axis] = static_cast<int>(n % width);
      n /= width;
    }
    return false;
  }
  bool incCoords() { return addToCoords(1); }

  std::string toString() const {
    std::string text =
        compose("BitCooordIter for bitmap at ", &this->owner(), " with wIt=", this->wIt,
                " bit=", this->bit, " at pixel ", "BitCoordIt at(");
    for (int axis = 0; axis < dim; ++axis) text += compose(axis == 0 ? "" : ",", coords[axis]);
    return text + ")\n";
  }
};

/// Walks a block of 3^dim pixels from its lowest corner, with one precomputed jump for each.
template <class P_BitSet, int dim>
class EuclBitSetT<P_BitSet, dim>::BoxIterator : public BitIterator {
public:
  std::array<std::uint8_t, dim> digits{};  ///< The place in the block: 0, 1 or 2 on each axis.

  BoxIterator(const EuclBitSetT& bitmap, const BitIterator& corner) : BitIterator(bitmap, corner) {}

  void operator++() {
    int axis = 0;
    while (axis < dim && digits[axis] == 2) digits[axis++] = 0;
    if (axis == dim) axis = 0;  // From the last pixel, one bit on is the end of the walk.
    ++digits[axis];
    this->moveBy(this->owner().carryOffset[axis]);
  }
};

/// Stands on a set bit, or at the end of the bitmap.
template <class P_BitSet, int dim>
class EuclBitSetT<P_BitSet, dim>::SetBitIterator : public BitIterator {
public:
  explicit SetBitIterator(const EuclBitSetT& bitmap) : BitIterator(bitmap) {
    this->findNextSetBit();
  }
  /// Moves on if the bit under `other` has been cleared meanwhile.
  SetBitIterator(const SetBitIterator& other) : BitIterator(other) { this->findNextSetBit(); }
  SetBitIterator& operator=(const SetBitIterator&) = default;

  SetBitIterator& operator++() {
    BitIterator::operator++();
    this->findNextSetBit();
    return *this;
  }
};

/// The walk of `SetBitIterator`, with coordinates.
template <class P_BitSet, int dim>
class EuclBitSetT<P_BitSet, dim>::PointIterator : public BitCoordIter {
public:
  explicit PointIterator(const EuclBitSetT& bitmap) : BitCoordIter(bitmap) { advance(); }
  /// Moves on if the bit under `other` has been cleared meanwhile.
  PointIterator(const PointIterator& other) : BitCoordIter(other) {
    this->findNextSetBit();
    this->getCoords(this->coords.data());
  }
  PointIterator& operator=(const PointIterator&) = default;

  PointIterator& operator++() {
    BitCoordIter::operator++();
    advance();
    return *this;
  }

  /// Jumps to the first set bit at or after this one; false if there is none.
  bool advance() {
    const BitIterator from = *this;
    const bool found = this->findNextSetBit();
    this->addToCoords(*this - from);
    return found;
  }
};

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::boxBegin(const BitIterator& centre) const -> BoxIterator {
  BoxIterator first(*this, centre);
  first.moveBy(-cornerOffset);
  return first;
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::boxEnd(const BitIterator& centre) const -> BoxIterator {
  BoxIterator last(*this, centre);
  last.moveBy(cornerOffset);
  ++last;
  return last;
}

template <class P_BitSet, int dim>
template <class Visit>
void EuclBitSetT<P_BitSet, dim>::forEachOccupiedWord(Visit visit) const {
  BitCoordIter start(*this);
  for (Word& word : this->allWords()) {
    if (word == 0) continue;
    start.addToCoords((&word - start.wIt) * bitsPerWord);
    start.wIt = &word;
    visit(std::as_const(start));
  }
}

template <class P_BitSet, int dim>
template <class Visit>
void EuclBitSetT<P_BitSet, dim>::forEachPixel(Visit visit) const {
  for (BitCoordIter pixel(*this); pixel < end(); ++pixel) {
    if (pixel.isInside()) visit(std::as_const(pixel));
  }
}

}  // namespace velmora
