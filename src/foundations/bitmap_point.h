// The value types of a bitmap. Include bitmap.h to get them.
#pragma once

#include <algorithm>

#include "foundations/bitmap.h"

namespace velmora {

/// The coordinates of a pixel, or the offset from a pixel to a neighbour.
template <class P_BitSet, int dim>
struct EuclBitSetT<P_BitSet, dim>::Point {
  Coords c{};

  Point() = default;
  explicit Point(const Coords& coordinates) : c(coordinates) {}

  /// The pixel at `position`. The end of the bitmap gives the origin.
  explicit Point(const BitIterator& position) {
    const EuclBitSetT& bitmap = position.owner();
    if (bitmap.length == 0) return;
    int word = position.wordIndex();
    for (int axis = 0; axis < dim; ++axis) {
      c[axis] = word % bitmap.wordWidth[axis];
      word /= bitmap.wordWidth[axis];
    }
    c[0] = bitsPerWord * c[0] + position.bit;
  }

  static Point all(int value) {
    Point p;
    p.c.fill(value);
    return p;
  }
  static Point allMinusOne() { return all(-1); }
  static Point allPlusOne() { return all(1); }

  int& operator[](int axis) { return c[axis]; }
  int operator[](int axis) const { return c[axis]; }
  bool operator==(const Point&) const = default;

  /// Steps through {-1, 0, 1}^dim, axis 0 fastest, from `allMinusOne` to `allPlusOne` and round.
  Point& nextNeighbourOffset() {
    for (int& offset : c) {
      if (offset < 1) {
        ++offset;
        break;
      }
      offset = -1;
    }
    return *this;
  }
};

/// The integers from `lo` to `hi`, both included.
template <class P_BitSet, int dim>
struct EuclBitSetT<P_BitSet, dim>::Interval {
  int lo = 0;
  int hi = 0;

  Interval() = default;
  explicit Interval(int value) : lo(value), hi(value) {}
  Interval(int lo, int hi) : lo(lo), hi(hi) {}

  bool isEmpty() const { return hi < lo; }

  Interval& intersect(Interval other) {
    lo = std::max(lo, other.lo);
    hi = std::min(hi, other.hi);
    return *this;
  }
};

}  // namespace velmora
