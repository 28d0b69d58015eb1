/*
 * Reads and writes the header of bitmaps of dimension 3 and above, field by field in a fixed order
 * that both directions must share. From the fields it derives the true widths and the layout by
 * which the pixel rows are then read or written.
 */
#include "formats/bmd_header.h"

#include <stdexcept>

#include "foundations/dimensions.h"
#include "foundations/exceptions.h"
#include "foundations/message.h"

namespace velmora {
namespace {

std::string wrongDimension(const char* activity, int found, int expected) {
  return compose("When ", activity, " BmpHeader found dimension ", found, ". Should be ", expected,
                 "\n");
}

void requireBmdType(int fileType) {
  if (fileType == bmdOfCubes || fileType == bmdOfCells) return;
  throw std::runtime_error(compose("Got file type ", fileType, ". Should be ", bmdOfCubes,
                                   " (multidim bitmap) or ", bmdOfCells,
                                   " (repset multidim bitmap) \n"));
}

}  // namespace

template <int d>
void BmpHeader<d>::read(std::istream& in) {
  fileType = readField(in, 2);
  requireBmdType(fileType);
  dim = readField(in, 4);
  // The number of widths that follow depends on the dimension, so a mismatch must stop the reading
  // here.
  if (dim != d) throw EmbDimException(wrongDimension("reading", dim, d));
  length = readField(in, 4);
  bitWidth0 = readField(in, 4);
  for (int& width : paddedBitWidth) width = readField(in, 4);
}

template <int d>
void BmpHeader<d>::write(std::ostream& out) const {
  writeField(out, fileType, 2);
  if (dim != d) throw std::runtime_error(wrongDimension("writing", dim, d));
  for (const int field : {dim, length, bitWidth0}) writeField(out, field, 4);
  for (const int width : paddedBitWidth) writeField(out, width, 4);
}

template <int d>
std::array<int, d> BmpHeader<d>::widths() const {
  std::array<int, d> unpadded = paddedBitWidth;
  // Axis 0 is the only one whose stored width includes padding, so its true width comes from
  // `bitWidth0`.
  unpadded[0] = bitWidth0;
  return unpadded;
}

template <int d>
PixelRows BmpHeader<d>::pixelRows() const {
  // The header takes 2 bytes for the type, 12 for three fields and 4 for each width, so the rows
  // start at byte 26 in dimension 3. Rows are padded to whole 8-byte words.
  return {.offset = 14 + 4 * d, .width = bitWidth0, .alignment = 8, .highBitFirst = false};
}

#define INSTANTIATE(d) template struct BmpHeader<d>;
VELMORA_FOR_EACH_DIMENSION_ABOVE_2(INSTANTIATE)

}  // namespace velmora
