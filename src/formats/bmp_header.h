// The header of a BMP image with one bit per pixel.
#pragma once

#include <array>
#include <iosfwd>

#include "formats/binary_layout.h"
#include "formats/bmd_header.h"

namespace velmora {

/// The fields are in file order, and start with the values that the program writes.
template <>
struct BmpHeader<2> {
  static constexpr int bmpType = 19778;  ///< "BM"
  static constexpr int plainSize = 62;   ///< Of the header with its palette, in bytes.
  static constexpr int plainInfoSize = 40;

  int fileType = bmpType;
  int fileSize = 0;
  int reserved1 = 0;
  int reserved2 = 0;
  int bitsOffset = plainSize;
  int infoSize = plainInfoSize;
  int width = 0;
  int height = 0;
  int planes = 1;
  int bits = 1;
  int compression = 0;
  int imageSize = 0;
  int xPixelsPerMeter = 0;
  int yPixelsPerMeter = 0;
  int colorsUsed = 2;
  int colorsImportant = 0;
  std::array<int, 2> palette{0x00FFFFFF, 0};

  /// Throws `EmbDimException` for a file that is not a BMP file.
  void read(std::istream& in);
  void write(std::ostream& out) const;

  std::array<int, 2> widths() const { return {width, height}; }
  /// The pixels of the colour with the lower value, black in a black-and-white image, are the set.
  PixelRows pixelRows() const;
};

}  // namespace velmora
