#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "formats/comment_skipping_stream.h"
#include "formats/pixel_box.h"

namespace velmora {

/// Reads lines of non-negative integers, each line the lower corner of a cube:
///
///     0 0 0
///     9 2 1    text after the numbers is ignored
///     end      as is everything from the first line that does not begin with a digit
///
/// A line with another count of numbers throws `EmbDimException`. Signs, fractions and exponents
/// that would be mistaken for ignored text, as in "-2 0", "0 0.5" or "0 1e+06", throw
/// `runtime_error`. A lone "-1" is no such case: it ends the list.
class CoordinateLines {
public:
  /// Reads all the lines. The stream stands at the first digit.
  CoordinateLines(CommentSkippingStream input, int dim);

  std::vector<int> widths() const { return box.widths(); }

  /// Gives out the next cube, as a pixel of the box; false when none is left.
  bool nextPixel(std::span<int> pixel);

private:
  void addCube(const std::string& line);

  int dim;
  PixelBox box;
  std::vector<int> corner;      // Of the line being read.
  std::deque<int> coordinates;  // Of all the cubes, one after the other.
};

}  // namespace velmora
