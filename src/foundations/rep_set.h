#pragma once

#include <iosfwd>
#include <set>

#include "foundations/elementary_cell.h"

namespace velmora {

/// An ordered set of elementary cells or of elementary cubes, all with the same number of axes.
template <class ESET>
class RepSet : public std::set<ESET> {
public:
  using std::set<ESET>::set;

  /// The first element; throws `logic_error` if there is none.
  const ESET& showOneElement() const;
  /// The number of axes of the elements; 0 for an empty set.
  int embDim() const { return this->empty() ? 0 : showOneElement().embDim(); }

  // Both write `embDim()` values to each array.

  /// The least lower end and the greatest upper end on each axis.
  void enclosingBox(int* min, int* max) const { findBox(min, max, upperEnd); }
  /// The least and the greatest lower end on each axis.
  void lowerCornerBox(int* min, int* max) const { findBox(min, max, lowerEnd); }

  bool subsetOf(const RepSet& other) const;
  RepSet& operator*=(const RepSet& other) { return *this = *this * other; }
  RepSet& operator-=(const RepSet& other) { return *this = *this - other; }

  /// Intersection.
  friend RepSet operator*(RepSet a, const RepSet& b) {
    std::erase_if(a, [&](const ESET& element) { return !b.contains(element); });
    return a;
  }
  /// Difference.
  friend RepSet operator-(RepSet a, const RepSet& b) {
    std::erase_if(a, [&](const ESET& element) { return b.contains(element); });
    return a;
  }
  /// Union.
  friend RepSet operator+(RepSet a, const RepSet& b) {
    a.insert(b.begin(), b.end());
    return a;
  }

private:
  void findBox(int* min, int* max, int (*farEnd)(int code)) const;
};

/// Writes the elements in braces, one on each line.
template <class ESET>
std::ostream& operator<<(std::ostream& out, const RepSet<ESET>& set);

/// Adds the elements of "{a, b, ...}", at least one, to `set`. Reads nothing after the "}".
template <class ESET>
std::istream& operator>>(std::istream& in, RepSet<ESET>& set);

}  // namespace velmora
