#pragma once

#include <array>
#include <iosfwd>
#include <span>
#include <vector>

#include "foundations/bit_set.h"
#include "foundations/rep_set.h"

namespace velmora {

/// The pixels whose coordinate on `axis` leaves `residue` when divided by `period`.
struct StripeSpec {
  int axis;
  int period;
  int residue;
};

/// One bit for every pixel of a box in dimension `dim`.
///
/// Pixels are stored row by row with axis 0 varying fastest, and every row is padded to whole
/// words. So a step along axis 0 is one bit, and a step along any other axis is a fixed number of
/// words. The padding belongs to no pixel, and code that walks the set bits counts on it being 0.
template <class P_BitSet, int dim>
class EuclBitSetT : public P_BitSet {
public:
  static constexpr int dimension = dim;
  using Coords = std::array<int, dim>;  ///< One int for each axis.
  using CoordsView = std::span<const int, dim>;

  // Values and positions: bitmap_point.h and bitmap_iterators.h.
  struct Point;
  struct Interval;
  class BitIterator;
  class BitCoordIter;
  class BoxIterator;
  class SetBitIterator;
  class PointIterator;

  Coords paddedBitWidth{};  ///< The widths in pixels, that of axis 0 rounded up to whole words.
  Coords wordWidth{};       ///< The same, but with axis 0 counted in words.
  Coords wordStride{};      ///< Words from a pixel to the next one along each axis above 0.
  int cornerOffset = 0;     ///< Bits from a pixel to its neighbour at (+1, ..., +1).
  Coords carryOffset{};     ///< Bits for one step up along an axis and two down along all below it.
  int bitWidth0 = 0;        ///< The width of axis 0 without the padding.

  // Construction and geometry: bitmap_geometry.ipp.

  /// A box of the given widths. Its words hold anything unless `clear` is asked for.
  EuclBitSetT(CoordsView widths, bool clear);
  /// A box that is `width` wide on every axis. Explicit, or the widths `{100, 1}` would be read as
  /// these two arguments.
  explicit EuclBitSetT(int width, bool clear);
  /// The box of `other`, with a copy of its words or, if `clear`, with zeros.
  EuclBitSetT(const EuclBitSetT& other, bool clear);
  /// Takes over words that were allocated with `new[]`, unless it throws.
  EuclBitSetT(CoordsView widths, Word* words);

  EuclBitSetT(const EuclBitSetT&) = delete;
  EuclBitSetT(EuclBitSetT&& other) noexcept;
  EuclBitSetT& operator=(const EuclBitSetT& other);
  EuclBitSetT& operator=(EuclBitSetT&& other) noexcept;
  ~EuclBitSetT() = default;

  /// Exchanges the boxes together with the words.
  void swap(EuclBitSetT& other) noexcept;

  /// Checks the widths just written to `paddedBitWidth`, pads axis 0, and derives `bitWidth0`,
  /// `wordWidth` and `length`. A second call would take the padding for pixels.
  void computePaddedWidths();
  /// Derives `wordStride`, `cornerOffset` and `carryOffset` from the padded widths.
  void computeStrides();

  int embDim() const { return dim; }
  const int* paddedBitWidths() const { return paddedBitWidth.data(); }
  std::uint64_t lengthInBytes() const { return this->length * sizeof(Word); }
  int getPaddedBitWidth(int axis) const { return paddedBitWidth[axis]; }
  int getBitWidth(int axis) const { return axis == 0 ? bitWidth0 : paddedBitWidth[axis]; }
  /// The widths without the padding.
  Coords bitWidths() const;
  /// The first `dim` of the values.
  static Coords toCoords(std::span<const int> values);

  // Construction from other sets: bitmap_import.ipp.

  /// One pixel for each of these full cubes, in the smallest box that holds them all.
  explicit EuclBitSetT(const RepSet<ElementaryCube>& cubes);
  /// The pixels of `other` from `lo` to `hi`, both included, with `lo` as the new origin.
  EuclBitSetT(const EuclBitSetT& other, CoordsView lo, CoordsView hi);
  EuclBitSetT(const EuclBitSetT& other, const std::vector<int>& lo, const std::vector<int>& hi);

  // Walks: bitmap_iterators.h.

  BitIterator begin() const { return BitIterator(*this); }
  BitIterator end() const { return BitIterator(*this, this->wordsEnd); }
  /// The walk over the 3^dim pixels around `centre`, all of which must lie in the box.
  BoxIterator boxBegin(const BitIterator& centre) const;
  BoxIterator boxEnd(const BitIterator& centre) const;
  /// Calls `visit` with a `BitCoordIter` on bit 0 of every word that is not 0 when the walk, which
  /// goes in storage order, reaches it.
  template <class Visit>
  void forEachOccupiedWord(Visit visit) const;

  // Pixels and morphology: bitmap_morphology.ipp.

  // These three need a pixel of the box.
  void setPixel(const Point& p) { BitIterator(*this, p).setBit(); }
  void clearPixel(const Point& p) { BitIterator(*this, p).clearBit(); }
  bool getPixel(const Point& p) const { return BitIterator(*this, p).getBit(); }
  /// False outside the box.
  bool getPixelChecked(const Point& p) const { return boxContains(p) && getPixel(p); }

  /// The first set pixel in storage order; false if there is none.
  bool firstPoint(Point& out) const;
  /// The mean of the set pixels, with halves rounded up; false if there are none.
  bool barycenter(Point& out) const;

  /// Sets the pixels from `lo` to `hi`, both included, as far as they lie in the box.
  void addBox(const Point& lo, const Point& hi);
  /// The same for only the outermost of those pixels.
  void addBoxBoundary(const Point& lo, const Point& hi);
  EuclBitSetT& setStripes(const StripeSpec& spec, bool clearOthers);

  /// Inverts every bit, and so widens the box over its padding.
  EuclBitSetT& complement();
  /// Sets every pixel that touches a set one, be it only at a corner.
  EuclBitSetT& dilate();
  /// Dilates the complement, which also widens the box.
  EuclBitSetT& erode();

  // Files: BMP in dimension 2, bmd above it. Defined by the formats library.

  // clang-format off
  void readBitmapFile(const char* fileName);
  void writeBitmapFile(const char* fileName) const requires(dim == 2);
  void writeBitmapFile(const char* fileName, int fileType) const requires(dim > 2);
  // clang-format on

private:
  void setBox(CoordsView widths);
  void importRepSetOfElementaryCube(const RepSet<ElementaryCube>& cubes);
  bool boxContains(const Point& p) const;
  /// Calls `visit` with a `BitCoordIter` on every pixel, set or not.
  template <class Visit>
  void forEachPixel(Visit visit) const;
};

template <int dim>
using Bitmap = EuclBitSetT<BitSet, dim>;

/// Reads full cubes from text. The formats library defines it; it is declared here so that
/// `in >> bitmap` can never fall back on the zeros and ones of `BitSet`.
template <class P_BitSet, int dim>
std::istream& operator>>(std::istream& in, EuclBitSetT<P_BitSet, dim>& bitmap);

}  // namespace velmora

#include "foundations/bitmap_iterators.h"
#include "foundations/bitmap_point.h"
