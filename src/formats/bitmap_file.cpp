// The members with which a bitmap reads and writes itself: as BMP in dimension 2, as bmd above it.
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "formats/bmd_header.h"
#include "formats/bmp_header.h"
#include "formats/input_file.h"
#include "foundations/bitmap.h"
#include "foundations/box_limits.h"
#include "foundations/dimensions.h"
#include "foundations/message.h"

namespace velmora {
namespace {

// Throws for the first negative axis, before the widths are used to compute a size. A width of 0
// passes, since the reader treats it as an empty bitmap.
void refuseNegativeWidths(std::span<const int> widths, const char* fileName) {
  for (std::size_t axis = 0; axis < widths.size(); ++axis) {
    if (widths[axis] >= 0) continue;
    // Axis 1 of a BMP file is its height, and a negative height means that the rows are stored
    // from the top down.
    const bool topDownBmp = widths.size() == 2 && axis == 1;
    throw std::runtime_error(compose("The file ", fileName, " gives axis ", axis,
                                     " the negative width ", widths[axis],
                                     topDownBmp ? " (top-down BMP files are not supported)" : ""));
  }
}

// Works for both header types, as each offers `write` and `pixelRows`. The header goes first
// because the rows are written at the present position, not at the offset that `pixelRows` gives.
template <int dim>
void writeFile(const char* fileName, const BmpHeader<dim>& header, const BitSet& bitmap) {
  std::ofstream file(fileName, std::ios::binary);
  header.write(file);
  header.pixelRows().write(file, bitmap);
  // Closing flushes the buffer, so the check below also catches errors that appear only then. A
  // file that could not be opened ends up there too, since writes to a failed stream do nothing.
  file.close();
  if (!file) throw std::runtime_error(compose("Unable to write file ", fileName));
}

}  // namespace

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::readBitmapFile(const char* fileName) {
  InputFile file(fileName);
  BmpHeader<dim> header;
  header.read(file);

  const Coords widths = header.widths();
  refuseNegativeWidths(widths, fileName);
  if (std::ranges::min(widths) == 0) {  // No pixels, however large the other widths are.
    *this = EuclBitSetT(0, false);
    return;
  }

  // A header of a few bytes can ask for gigabytes, so look for the pixels before making room.
  const int wordCount = checkedWordCount(widths);
  // For a BMP file this throws if the pixels would start inside the header.
  const PixelRows rows = header.pixelRows();
  rows.requireWhole(file, wordCount);

  // The pixels go into a separate image that is swapped in at the end, so a failed read leaves
  // this bitmap as it was.
  EuclBitSetT image(widths, false);
  rows.read(file, image);
  swap(image);
}

// clang-format off
template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::writeBitmapFile(const char* fileName) const requires(dim == 2) {
  // Only axis 0 has padding, so the padded width of axis 1 is the true height. Fields not named
  // here keep their defaults, which describe a plain image with one bit per pixel.
  BmpHeader<dim> header{.width = bitWidth0, .height = paddedBitWidth[1]};
  // The row size depends on the width, so this comes after the initialisation. An image of 10 by 3
  // pixels has rows of 4 bytes and a file of 62 + 3 * 4 = 74.
  header.fileSize =
      static_cast<int>(header.bitsOffset + header.height * header.pixelRows().bytesPerRow());
  writeFile(fileName, header, *this);
}

template <class P_BitSet, int dim>
void EuclBitSetT<P_BitSet, dim>::writeBitmapFile(const char* fileName, int fileType) const
    requires(dim > 2) {
  // The file type is stored as given, and the reader accepts no others than `bmdOfCubes` and
  // `bmdOfCells`.
  const BmpHeader<dim> header{.fileType = fileType,
                              .length = static_cast<int>(this->length),
                              .bitWidth0 = bitWidth0,
                              .paddedBitWidth = paddedBitWidth};
  writeFile(fileName, header, *this);
}
// clang-format on

#define INSTANTIATE_READER(dim) template void EuclBitSetT<BitSet, dim>::readBitmapFile(const char*);
VELMORA_FOR_EACH_DIMENSION(INSTANTIATE_READER)

template void EuclBitSetT<BitSet, 2>::writeBitmapFile(const char*) const;
// Dimension 2 is left out because its writer, instantiated above, takes no file type.
#define INSTANTIATE_WRITER(dim) \
  template void EuclBitSetT<BitSet, dim>::writeBitmapFile(const char*, int) const;
VELMORA_FOR_EACH_DIMENSION_ABOVE_2(INSTANTIATE_WRITER)

}  // namespace velmora
