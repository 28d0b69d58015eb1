// Getting sets into and out of tests.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundations/bitmap.h"

namespace velmora {

using Codes = std::vector<int>;
using CodeSet = std::set<Codes>;  ///< Pixels, or cells in doubled coordinates.

template <class T>
T parse(const std::string& text) {
  std::istringstream in(text);
  T value;
  in >> value;
  return value;
}

template <int dim>
CodeSet setBitsOf(const Bitmap<dim>& bitmap) {
  CodeSet points;
  for (typename Bitmap<dim>::PointIterator it(bitmap); it < bitmap.end(); ++it) {
    points.emplace(it.coords.begin(), it.coords.end());
  }
  return points;
}

template <int dim>
Bitmap<dim> bitmapOf(const typename Bitmap<dim>::Coords& widths, const CodeSet& points) {
  Bitmap<dim> bitmap(widths, true);
  for (const Codes& p : points) bitmap.setPixel(typename Bitmap<dim>::Point(bitmap.toCoords(p)));
  return bitmap;
}

/// The points from `lo` to `hi`, both included.
inline CodeSet block(const Codes& lo, const Codes& hi) {
  CodeSet points;
  for (Codes p = lo;;) {
    points.insert(p);
    std::size_t axis = 0;
    for (; axis < p.size() && p[axis] == hi[axis]; ++axis) p[axis] = lo[axis];
    if (axis == p.size()) return points;
    ++p[axis];
  }
}

/// The positions of the "#" signs, with x running along a line and y from line to line.
inline CodeSet drawn(const std::vector<std::string>& lines) {
  CodeSet points;
  for (int y = 0; y < std::ssize(lines); ++y) {
    for (int x = 0; x < std::ssize(lines[y]); ++x) {
      if (lines[y][x] == '#') points.insert({x, y});
    }
  }
  return points;
}

}  // namespace velmora
