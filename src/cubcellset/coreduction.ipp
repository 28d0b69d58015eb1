// Coreductions, or free coface collapses: a cell with exactly one face leaves together with it.
//
// A closed set has no such cell. But with one vertex taken out, the edges at that vertex are such
// cells, and the removals spread from there through the whole component.
#include <vector>

#include "cubcellset/cell_neighbours.ipp"

namespace velmora {

/// A breadth-first search for coreductions. One object serves all the searches of a cell set.
template <class P_EuclSet, class P_Simplificator>
class CubCellSetT<P_EuclSet, P_Simplificator>::CoreductionSearch {
public:
  explicit CoreductionSearch(CubCellSetT& cells) : cells(cells), waiting(cells, true) {}

  void runFrom(const BitCoordIter& first) {
    examine(first);
    // The queue is taken a generation at a time: what one appends is the next.
    while (!queue.empty()) {
      generation.swap(queue);
      for (const BitCoordIter& cell : generation) {
        markOf(cell).clearBit();
        if (cell.getBit()) examine(cell);
      }
      generation.clear();
    }
  }

private:
  void examine(const BitCoordIter& cell) {
    BitCoordIter face(cells);
    if (cells.findUniqueFace(cell, face)) {
      cell.clearBit();
      face.clearBit();
      enqueueCofaces(face);
    } else {
      enqueueCofaces(cell);
    }
  }

  // Without the marks, a cell in high dimension would enter the queue once for each of the
  // exponentially many ways that lead up to it.
  void enqueueCofaces(const BitCoordIter& cell) {
    cells.forEachNeighbour(cell, Relation::coface, [&](int axis, int side) {
      const BitCoordIter coface = BitCoordIter(cell).step(axis, side);
      const velmora::BitIterator mark = markOf(coface);
      if (mark.getBit()) return;
      mark.setBit();
      queue.push_back(coface);
    });
  }

  velmora::BitIterator markOf(const BitCoordIter& cell) const { return {waiting, cell}; }

  CubCellSetT& cells;
  BitSet waiting;  // The cells that are in the queue.
  std::vector<BitCoordIter> queue;
  std::vector<BitCoordIter> generation;
};

template <class P_EuclSet, class P_Simplificator>
Count CubCellSetT<P_EuclSet, P_Simplificator>::coreduce() {
  CoreductionSearch search(*this);

  // Taking a vertex out splits off one Z only if no edge of its component has a loose end. Such
  // edges are coreductions as they stand, and removing them uses up every vertex of the component.
  forEachCell(1, [&](const BitCoordIter& edge) {
    if (BitCoordIter vertex(*this); findUniqueFace(edge, vertex)) search.runFrom(edge);
  });

  // The search removes every edge at its vertex, so the vertex comes back isolated: it is that Z.
  Count searches = 0;
  forEachCell(0, [&](const BitCoordIter& vertex) {
    vertex.clearBit();
    search.runFrom(vertex);
    vertex.setBit();
    ++searches;
  });
  return searches;
}

}  // namespace velmora
