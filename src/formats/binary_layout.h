// What BMP and bmd files have in common: little-endian header fields, followed by rows of pixels.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "formats/input_file.h"
#include "foundations/bit_set.h"

namespace velmora {

/// Reads a field of 2 or 4 bytes. Bytes beyond the end of the input count as 0.
int readField(std::istream& in, int bytes);
void writeField(std::ostream& out, int value, int bytes);

/// Where and how a file stores the rows of a bitmap.
struct PixelRows {
  std::uint64_t offset;   ///< Of the first row, in bytes.
  int width;              ///< In pixels.
  int alignment;          ///< Every row is padded to a multiple of this many bytes.
  bool highBitFirst;      ///< Whether the first pixel of a byte is its most significant bit.
  bool inverted = false;  ///< Whether a pixel of the set is stored as 0.

  std::uint64_t bytesPerRow() const;

  /// Throws unless the file has every byte that holds a pixel of a bitmap of `wordCount` words.
  void requireWhole(const InputFile& file, int wordCount) const;
  /// Fills the words of a bitmap, and clears their padding.
  void read(InputFile& file, BitSet& bitmap) const;
  /// Writes the rows at the present position.
  void write(std::ostream& out, const BitSet& bitmap) const;

private:
  Word translate(Word word) const;
  std::uint64_t pixelBytesPerRow() const;
};

}  // namespace velmora
