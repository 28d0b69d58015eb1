// A bitmap as an image: drawing, dilation and erosion.
#include <algorithm>
#include <cassert>
#include <span>

#include "foundations/bitmap.h"

namespace velmora {
namespace {

/// How many layers of the box [lo, hi] lie outside `x`: 0 on its boundary, negative beyond it.
Count depthInBox(std::span<const int> x, std::span<const int> lo, std::span<const int> hi) {
  Count depth = Count{x[0]} - lo[0];
  for (std::size_t axis = 0; axis < x.size(); ++axis) {
    depth = std::min({depth, Count{x[axis]} - lo[axis], Count{hi[axis]} - x[axis]});
  }
  return depth;
}

}  // namespace

template <class P_BitSet, int dim>
bool EuclBitSetT<P_BitSet, dim>::boxContains(const Point& p) const {
  for (int axis = 0; axis < dim; ++axis) {
    if (p[axis] < 0 || p[axis] >= getBitWidth(axis)) return false;
  }
  return true;
}

template <class P_BitSet, int dim>
bool EuclBitSetT<P_BitSet, dim>::firstPoint(Point& out) const {
  BitIterator first = begin();
  if (!first.findNextSetBit()) return false;
  out = Point(first);
  return true;
}

template <class P_BitSet, int dim>
bool EuclBitSetT<P_BitSet, dim>::barycenter(Point& out) const {
  const Count count = this->cardinality();
  if (count == 0) return false;
  std::array<double, dim> sums{};
  for (PointIterator pixel(*this); pixel < end(); ++pixel) {
    for (int axis = 0; axis < dim; ++axis) sums[axis] += pixel.coord(axis);
  }
  for (int axis = 0; axis < dim; ++axis) out[axis] = static_cast<int>(sums[axis] / count + 0.5);
  return true;
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::addBox(const Point& lo, const Point& hi) {
  forEachPixel([&](const BitCoordIter& pixel) {
    if (depthInBox(pixel.coords, lo.c, hi.c) >= 0) pixel.setBit();
  });
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::addBoxBoundary(const Point& lo, const Point& hi) {
  forEachPixel([&](const BitCoordIter& pixel) {
    if (depthInBox(pixel.coords, lo.c, hi.c) == 0) pixel.setBit();
  });
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::setStripes(const StripeSpec& spec, bool clearOthers)
    -> EuclBitSetT& {
  assert(spec.axis >= 0 && spec.axis < dim && spec.period >= 1);
  forEachPixel([&](const BitCoordIter& pixel) {
    const bool onStripe = pixel.coord(spec.axis) % spec.period == spec.residue;
    if (onStripe || clearOthers) pixel.setBit(onStripe);
  });
  return *this;
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::complement() -> EuclBitSetT& {
  this->invert();
  bitWidth0 = paddedBitWidth[0];
  return *this;
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::dilate() -> EuclBitSetT& {
  const EuclBitSetT original(*this, false);
  for (PointIterator pixel(original); pixel < original.end(); ++pixel) {
    Point offset = Point::allMinusOne();
    do {
      Point neighbour = pixel.point();
      for (int axis = 0; axis < dim; ++axis) neighbour[axis] += offset[axis];
      if (boxContains(neighbour)) setPixel(neighbour);
    } while (offset.nextNeighbourOffset() != Point::allMinusOne());
  }
  return *this;
}

template <class P_BitSet, int dim>
auto EuclBitSetT<P_BitSet, dim>::erode() -> EuclBitSetT& {
  return complement().dilate().complement();
}

}  // namespace velmora
