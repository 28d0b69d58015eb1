/*
 * Computes faces, cofaces and the text form of products of intervals, working on one int code for
 * each axis. An even code is a point and an odd one a unit interval, so changing a single code
 * leads from an element to its face or coface. Boundary and coboundary count signs alike, which
 * keeps their coefficients consistent.
 */
#include "foundations/elementary_cell.h"

#include <ostream>
#include <utility>

#include "foundations/text_input.h"

namespace velmora {

template <class Element, class Axis>
ElementaryProduct<Element, Axis>::ElementaryProduct(const int* corner, const bool* nondegenerate,
                                                    int n) {
  for (int axis = 0; axis < n; ++axis) {
    codes.push_back(intervalCode(corner[axis], nondegenerate[axis]));
  }
}

template <class Element, class Axis>
ElementaryProduct<Element, Axis>::ElementaryProduct(const Element& element, int axis, bool upper)
    : codes(element.codes) {
  // The axis must be nondegenerate: the interval from 3 to 4 has code 7, and its faces get the
  // codes 6 and 8.
  codes[axis] = intervalCode(lowerEnd(codes[axis]) + upper, false);
}

template <class Element, class Axis>
void ElementaryProduct<Element, Axis>::boundaryFaces(std::vector<Element>& faces) const {
  for (int axis = 0; axis < embDim(); ++axis) {
    // Comparing with 0 also works for negative codes, where the remainder of an odd code is -1.
    if (codes[axis] % 2 == 0) continue;
    faces.emplace_back(self(), axis, false);
    faces.emplace_back(self(), axis, true);
  }
}

template <class Element, class Axis>
void ElementaryProduct<Element, Axis>::boundary(std::map<Element, int>& faces) const {
  int sign = 1;
  for (int axis = 0; axis < embDim(); ++axis) {
    if (codes[axis] % 2 == 0) continue;
    faces.emplace(Element(self(), axis, false), -sign);
    faces.emplace(Element(self(), axis, true), sign);
    sign = -sign;
  }
}

template <class Element, class Axis>
std::ostream& ElementaryProduct<Element, Axis>::write(std::ostream& out) const {
  const char* separator = "";
  for (const int code : codes) out << std::exchange(separator, "x") << Axis{code};
  return out;
}

template <class Element, class Axis>
std::istream& ElementaryProduct<Element, Axis>::read(std::istream& in) {
  // Collected apart, since a malformed interval throws and must leave the old codes in place.
  std::vector<int> codesRead;
  char next = 0;
  do {
    Axis axis;
    in >> axis;
    codesRead.push_back(axis.code);
  } while (readChar(in, next) && next == 'x');
  putBack(in);
  codes = std::move(codesRead);
  return in;
}

// These have to follow the member definitions above, or those members would not be instantiated.
template class ElementaryProduct<ElementaryCell, ElementaryOneDimCell>;
template class ElementaryProduct<ElementaryCube, ElementaryInterval>;

void ElementaryCell::coboundary(std::map<ElementaryCell, int>& cofaces) const {
  int sign = 1;
  for (int axis = 0; axis < embDim(); ++axis) {
    if (codes[axis] % 2 != 0) {
      sign = -sign;
      continue;
    }
    // The point is the upper end of the interval before it and the lower end of the one after it.
    // On the first axis, code 6 therefore yields 5 with +1 and 7 with -1.
    const int point = lowerEnd(codes[axis]);
    ElementaryCell coface = *this;
    coface.codes[axis] = intervalCode(point - 1, true);
    cofaces.emplace(coface, sign);
    coface.codes[axis] = intervalCode(point, true);
    cofaces.emplace(coface, -sign);
  }
}

ElementaryCube::ElementaryCube(const int* corner, int n) {
  for (int axis = 0; axis < n; ++axis) codes.push_back(intervalCode(corner[axis], true));
}

}  // namespace velmora
