// Free face collapses.
//
// There is one sweep for each dimension of face, from the highest down. A sweep goes through the
// cells in storage order and removes each one that has exactly one coface when its turn comes. The
// cells of a word are decided together, with the outcome that they would have one after the other.
#include <bit>

#include "cubcellset/cell_neighbours.ipp"

namespace velmora {
namespace {

/// Counts, for all 64 positions at once, how many of the words added have that bit set.
class Tally {
public:
  void add(Word word) {
    several |= some & word;
    some |= word;
  }
  Word none() const { return ~some; }
  Word exactlyOne() const { return some & ~several; }

private:
  Word some = 0;
  Word several = 0;
};

/// The faces of a word that collapse with their upper neighbour on axis 0.
///
/// `candidates` have that coface and none outside their row, so they are free unless they also have
/// the lower one. But the lower coface of a face is the upper coface of the face before it. Once
/// the first of a run of candidates is free, the others therefore fall like dominoes; and that is
/// how a carry runs through a block of ones.
constexpr Word collapsingUpwards(Word candidates, Word withLowerCoface) {
  const Word runs = candidates | candidates << 1;
  const Word freeAtOnce = candidates & ~withLowerCoface;
  return candidates & ~(runs + freeAtOnce);
}

}  // namespace

template <class P_EuclSet, class P_Simplificator>
Count CubCellSetT<P_EuclSet, P_Simplificator>::collapseFreeFaces() {
  Count pairs = 0;
  for (int faceDim = dim - 1; faceDim >= 0; --faceDim) {
    this->forEachOccupiedWord([&](const BitCoordIter& start) {
      if (const Word faces = cellsOfDimension(start, faceDim)) {
        pairs += collapseInWord(start, faces);
      }
    });
  }
  return pairs;
}

/// Collapses those of `faces`, cells of one dimension in the word at `start`, that are free.
template <class P_EuclSet, class P_Simplificator>
int CubCellSetT<P_EuclSet, P_Simplificator>::collapseInWord(const BitCoordIter& start, Word faces) {
  Word* const word = start.wIt;
  const auto forEachCofaceWord = [&](auto visit) {
    for (int axis = 1; axis < dim; ++axis) {
      if (start.nondegenerate(axis)) continue;
      if (hasNeighbour(start, axis, -1)) visit(word[-this->wordStride[axis]]);
      if (hasNeighbour(start, axis, +1)) visit(word[this->wordStride[axis]]);
    }
  };

  Tally cofaces;
  forEachCofaceWord([&](Word other) { cofaces.add(other); });

  const Word upper = neighboursInRow(start, +1) & evenBits;
  Word lower = neighboursInRow(start, -1) & evenBits;
  // A face that collapses upwards takes the lower coface away from the next one, two bits on.
  lower &= ~(collapsingUpwards(faces & upper & cofaces.none(), lower) << 2);
  cofaces.add(upper);
  cofaces.add(lower);

  const Word free = faces & cofaces.exactlyOne();
  if (free == 0) return 0;
  // A free face has only the one coface, so it can clear every place where that might be.
  const Word freeInRow = free & evenBits;
  *word &= ~(free | freeInRow << 1 | freeInRow >> 1);
  if (free & lower & 1) word[-1] &= lowBits(63);  // Bit 0 has it in the word before.
  forEachCofaceWord([&](Word& other) { other &= ~free; });
  return std::popcount(free);
}

}  // namespace velmora
