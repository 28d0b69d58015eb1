/*
 * Converts between bytes in a file and the words of a bitmap, independently of the machine's byte
 * order. Rows pass one at a time through a buffer of whole words, and the same translation of bits
 * serves reading and writing. A reader should call the size check before it allocates the bitmap,
 * then read the rows.
 */
#include "formats/binary_layout.h"

#include <ostream>
#include <stdexcept>
#include <vector>

#include "foundations/box_limits.h"
#include "foundations/message.h"

namespace velmora {
namespace {

Word decodeLittleEndian(const char* bytes) {
  Word value = 0;
  for (int i = 0; i < 8; ++i) value |= Word{static_cast<unsigned char>(bytes[i])} << 8 * i;
  return value;
}

void encodeLittleEndian(Word value, char* bytes) {
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> 8 * i);
}

}  // namespace

int readField(std::istream& in, int bytes) {
  // The zeros stand in for bytes that a short input lacks. A 2-byte field is not sign-extended, so
  // FF FF gives 65535, while four bytes FF give -1.
  char field[sizeof(Word)] = {};
  in.read(field, bytes);
  return static_cast<int>(decodeLittleEndian(field));
}

void writeField(std::ostream& out, int value, int bytes) {
  char field[sizeof(Word)];
  encodeLittleEndian(value, field);
  out.write(field, bytes);
}

std::uint64_t PixelRows::pixelBytesPerRow() const {
  // Starting from a 64-bit 7 keeps the sum from overflowing for widths near the largest int.
  return (std::uint64_t{7} + width) / 8;
}

std::uint64_t PixelRows::bytesPerRow() const {
  // A width of 10 needs 2 bytes, which an alignment of 4 pads to 4.
  return (pixelBytesPerRow() + alignment - 1) / alignment * alignment;
}

/// From the bits of the file to those of the bitmap, or back.
Word PixelRows::translate(Word word) const {
  if (highBitFirst) word = reverseBitsInBytes(word);
  return inverted ? ~word : word;
}

void PixelRows::requireWhole(const InputFile& file, int wordCount) const {
  const int rows = wordCount / wordsPerRow(width);
  // The last row may lack its padding. With offset 62, width 10, alignment 4 and 3 rows, 62 + 2 *
  // 4 + 2 = 72 bytes are enough.
  const std::uint64_t needed = offset + (rows - 1) * bytesPerRow() + pixelBytesPerRow();
  if (file.size() < needed) {
    throw std::runtime_error(compose("The file ", file.name(), " is cut short: it has ",
                                     file.size(), " bytes, but its pixels need ", needed));
  }
}

void PixelRows::read(InputFile& file, BitSet& bitmap) const {
  const int words = wordsPerRow(width);
  std::vector<char> bytes(words * sizeof(Word));
  seekTo(file, static_cast<std::streamoff>(offset));
  for (Word* row = bitmap.words; row != bitmap.wordsEnd; row += words) {
    file.read(bytes.data(), static_cast<std::streamsize>(bytesPerRow()));
    // A short read is accepted if just padding is missing, as can happen in the last row. After a
    // short read in an earlier row, the next one gets no bytes and throws here.
    if (static_cast<std::uint64_t>(file.gcount()) < pixelBytesPerRow()) {
      throw std::runtime_error(compose("The file ", file.name(), " shrank while it was read"));
    }
    for (int i = 0; i < words; ++i) {
      row[i] = translate(decodeLittleEndian(&bytes[i * sizeof(Word)]));
    }
    // This has to follow the translation, because inverting turns zero padding into ones.
    row[words - 1] &= lowBits(width - (words - 1) * bitsPerWord);
  }
}

void PixelRows::write(std::ostream& out, const BitSet& bitmap) const {
  const int words = wordsPerRow(width);
  std::vector<char> bytes(words * sizeof(Word));
  for (const Word* row = bitmap.words; row != bitmap.wordsEnd; row += words) {
    for (int i = 0; i < words; ++i) encodeLittleEndian(translate(row[i]), &bytes[i * sizeof(Word)]);
    // Bytes of the last word beyond the padded row are left out: a width of 10 with alignment 4
    // writes 4 of the 8.
    out.write(bytes.data(), static_cast<std::streamsize>(bytesPerRow()));
  }
}

}  // namespace velmora
