/*
 * Reads and writes the header of a two-colour BMP image and tells where its pixels lie and which
 * colour forms the set. One table of fields drives both directions, so their order cannot drift
 * apart. The layout depends on the offset, width and palette, so a header must be read before it
 * is asked for.
 */
#include "formats/bmp_header.h"

#include <stdexcept>

#include "foundations/exceptions.h"
#include "foundations/message.h"

namespace velmora {
namespace {

using Header = BmpHeader<2>;

/// The fields between the file type and the palette.
constexpr struct {
  // The order of the entries is the order in the file. With the 2-byte type before them and the
  // 8-byte palette after them, they add up to the 62 bytes of `plainSize`.
  int Header::*member;
  int bytes;
} fields[] = {
    {&Header::fileSize, 4},        {&Header::reserved1, 2},  {&Header::reserved2, 2},
    {&Header::bitsOffset, 4},      {&Header::infoSize, 4},   {&Header::width, 4},
    {&Header::height, 4},          {&Header::planes, 2},     {&Header::bits, 2},
    {&Header::compression, 4},     {&Header::imageSize, 4},  {&Header::xPixelsPerMeter, 4},
    {&Header::yPixelsPerMeter, 4}, {&Header::colorsUsed, 4}, {&Header::colorsImportant, 4},
};

// A 4-byte field with its top bit set is held as a negative int; -1 becomes 4294967295 here.
std::int64_t asUnsigned(int field) {
  return static_cast<std::uint32_t>(field);
}

}  // namespace

void BmpHeader<2>::read(std::istream& in) {
  fileType = readField(in, 2);
  if (fileType != bmpType) {
    throw EmbDimException(
        compose("Got file type ", fileType, ". Should be ", bmpType, "(classical 2 dim bitmap)\n"));
  }
  for (const auto& field : fields) this->*field.member = readField(in, field.bytes);
  // Checked before the palette is read, which has two entries only for images with one bit per
  // pixel.
  if (bits != 1) {
    throw std::runtime_error(compose(
        "This is not a black and white image. Field bits must be one and is: ", bits, " colors\n"));
  }

  // Later versions of the format put colour masks and more before the palette.
  const std::int64_t extension = asUnsigned(infoSize) - plainInfoSize;
  // An `infoSize` of 108 means 68 more bytes, skipped only if the pixels start at byte 130 or
  // later. An extension that does not fit before the pixels is ignored, and the palette is then
  // read right after the plain fields.
  if (extension > 0 && plainSize + extension <= asUnsigned(bitsOffset)) in.ignore(extension);
  for (int& colour : palette) colour = readField(in, 4);
}

void BmpHeader<2>::write(std::ostream& out) const {
  writeField(out, fileType, 2);
  for (const auto& field : fields) writeField(out, this->*field.member, field.bytes);
  for (const int colour : palette) writeField(out, colour, 4);
}

PixelRows BmpHeader<2>::pixelRows() const {
  if (asUnsigned(bitsOffset) < plainSize) {
    throw std::runtime_error(compose("The pixels of the BMP file start at byte ", bitsOffset,
                                     ", inside its header of ", plainSize, " bytes"));
  }
  // With the default palette, white then black, a 1 bit belongs to the set and nothing is
  // inverted. With black first, the 0 bits are the set. Two equal colours count as not inverted.
  return {.offset = static_cast<std::uint32_t>(bitsOffset),
          .width = width,
          .alignment = 4,
          .highBitFirst = true,
          .inverted = asUnsigned(palette[1]) > asUnsigned(palette[0])};
}

}  // namespace velmora
