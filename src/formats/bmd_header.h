// The header of a bmd file, the program's own format for bitmaps of dimension 3 and above. The
// words of the bitmap follow it just as they lie in memory.
#pragma once

#include <array>
#include <iosfwd>

#include "formats/binary_layout.h"

namespace velmora {

inline constexpr int bmdOfCubes = 17474;  ///< "BD": every bit is a full cube.
inline constexpr int bmdOfCells = 21058;  ///< "BR": every bit is a cell, in doubled coordinates.

template <int d>
struct BmpHeader {
  int fileType = bmdOfCubes;
  int dim = d;
  int length = 0;  ///< In words. The reader goes by the widths instead.
  int bitWidth0 = 0;
  std::array<int, d> paddedBitWidth{};  ///< The reader ignores the first.

  /// Throws `EmbDimException` for a bmd file of another dimension.
  void read(std::istream& in);
  void write(std::ostream& out) const;

  std::array<int, d> widths() const;
  PixelRows pixelRows() const;
};

/// Dimension 2 has the header of a BMP file instead: bmp_header.h.
template <>
struct BmpHeader<2>;

}  // namespace velmora
