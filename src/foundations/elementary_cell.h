// Products of one interval for each axis: the open cell, which stands for itself alone, and the
// closed cube, which stands for itself with all its faces.
#pragma once

#include <iosfwd>
#include <map>
#include <vector>

#include "foundations/interval_notation.h"

namespace velmora {

/// What cells and cubes have in common. `Element` is the one or the other, and `Axis` the notation
/// of its intervals.
template <class Element, class Axis>
class ElementaryProduct {
public:
  std::vector<int> codes;  ///< One for each axis; see interval_notation.h.

  ElementaryProduct() = default;
  /// On each of `n` axes, the point `corner[i]` or the unit interval that begins there.
  ElementaryProduct(const int* corner, const bool* nondegenerate, int n);
  /// The lower or upper face of `element` on `axis`.
  ElementaryProduct(const Element& element, int axis, bool upper);

  int embDim() const { return static_cast<int>(codes.size()); }
  int ownDim() const { return countOdd(codes); }

  /// Appends the faces axis by axis, the lower one before the upper.
  void boundaryFaces(std::vector<Element>& faces) const;
  /// Inserts the faces with their coefficients. On the first nondegenerate axis the upper face
  /// has +1 and the lower one -1; the signs alternate from one such axis to the next.
  void boundary(std::map<Element, int>& faces) const;

  /// Lexicographic in the codes.
  friend bool operator<(const Element& a, const Element& b) { return a.codes < b.codes; }
  friend bool operator==(const Element& a, const Element& b) { return a.codes == b.codes; }

  // The text form is the intervals joined by "x". A failed reading leaves `element` unchanged.
  friend std::ostream& operator<<(std::ostream& out, const Element& element) {
    return element.write(out);
  }
  friend std::istream& operator>>(std::istream& in, Element& element) { return element.read(in); }

private:
  const Element& self() const { return static_cast<const Element&>(*this); }
  std::ostream& write(std::ostream& out) const;
  std::istream& read(std::istream& in);
};

class ElementaryCell : public ElementaryProduct<ElementaryCell, ElementaryOneDimCell> {
public:
  using ElementaryProduct::ElementaryProduct;
  /// The cell with these `n` codes.
  ElementaryCell(const int* codes, int n) { this->codes.assign(codes, codes + n); }

  /// Inserts the cofaces, each with the coefficient that this cell has in its boundary.
  void coboundary(std::map<ElementaryCell, int>& cofaces) const;
};

class ElementaryCube : public ElementaryProduct<ElementaryCube, ElementaryInterval> {
public:
  using ElementaryProduct::ElementaryProduct;
  /// The full cube with this lower corner.
  ElementaryCube(const int* corner, int n);
  explicit ElementaryCube(const std::vector<int>& corner)
      : ElementaryCube(corner.data(), static_cast<int>(corner.size())) {}
};

}  // namespace velmora
