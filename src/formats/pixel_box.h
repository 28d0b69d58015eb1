#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundations/box_limits.h"

namespace velmora {

/// The smallest box around the lower corners of some cubes, which becomes the box of their bitmap.
class PixelBox {
public:
  void include(std::span<const int> corner) {
    if (minimum.empty()) {
      minimum.assign(corner.begin(), corner.end());
      maximum = minimum;
    }
    for (std::size_t axis = 0; axis < corner.size(); ++axis) {
      minimum[axis] = std::min(minimum[axis], corner[axis]);
      maximum[axis] = std::max(maximum[axis], corner[axis]);
    }
  }

  const std::vector<int>& lowerCorner() const { return minimum; }

  /// Throws `runtime_error` if one does not fit an int.
  std::vector<int> widths() const {
    std::vector<int> widths(minimum.size());
    std::ranges::transform(minimum, maximum, widths.begin(), widthBetween);
    return widths;
  }

private:
  std::vector<int> minimum;
  std::vector<int> maximum;
};

}  // namespace velmora
