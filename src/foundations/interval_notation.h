// One axis of a cell or a cube. Its code is 2a for the point a, and 2a + 1 for the unit interval
// from a to a + 1; codes are also called doubled coordinates.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

namespace velmora {

constexpr int lowerEnd(int code) {
  return code >> 1;
}
constexpr int upperEnd(int code) {
  return lowerEnd(code) + (code & 1);
}

/// The number of unit intervals among `codes`: the dimension of their product.
constexpr int countOdd(std::span<const int> codes) {
  int count = 0;
  for (const int code : codes) count += code & 1;
  return count;
}

/// The code of the point `start`, or of the unit interval that begins there. Throws
/// `runtime_error` if it does not fit an int.
int intervalCode(std::int64_t start, bool nondegenerate);

// The range of `start` for which it does fit.
inline constexpr int minCoordinate = -(1 << 30);
inline constexpr int maxCoordinate = (1 << 30) - 1;

constexpr bool hasCode(std::int64_t start) {
  return start >= minCoordinate && start <= maxCoordinate;
}

/// An axis of a cell: "[3]" or "[3,3]" is a point, "(3,4)" an open interval.
struct ElementaryOneDimCell {
  int code = 0;
};

/// An axis of a cube: "[3]" or "[3,3]" is a point, "[3,4]" a closed interval.
struct ElementaryInterval {
  int code = 0;
};

std::ostream& operator<<(std::ostream& out, ElementaryOneDimCell axis);
std::ostream& operator<<(std::ostream& out, ElementaryInterval axis);

// Both throw `ios_base::failure` on anything else than their notation.
std::istream& operator>>(std::istream& in, ElementaryOneDimCell& axis);
std::istream& operator>>(std::istream& in, ElementaryInterval& axis);

}  // namespace velmora
