/*
 * Checks the two reductions that shrink a cell set in place, free face collapse and coreduction.
 * Small pictures fix known results, and a slow reducer on a plain set of codes has to leave
 * exactly the same cells, which ties down the order of removals and not just the homology. Single
 * cubes and a cube boundary cover high dimensions. The last test runs both reductions in sequence
 * through the shaving stage.
 */
#include <gtest/gtest.h>

#include <deque>

#include "cubcellset/shaving_stage.h"
#include "foundations/dimensions.h"
#include "support/cell_sets.h"
#include "support/outcome.h"

namespace velmora {
namespace {

struct Example {
  std::vector<std::string> before, after;  // Cells, drawn in doubled coordinates.
  // For collapses this is the number of pairs removed; for coreductions it equals the number of
  // vertices that stay.
  Count result;
};

void expectExamples(Count (CellSet<2>::*reduction)(), const std::vector<Example>& examples) {
  for (const auto& [before, after, result] : examples) {
    // The box is 5 x 3 for every picture, so smaller pictures have empty space beside them.
    const auto cells = cellSetOf<2>({5, 3}, drawn(before));
    EXPECT_EQ((cells().*reduction)(), result);
    EXPECT_EQ(setBitsOf(cells()), drawn(after));
  }
}

TEST(Collapse, SmallExamples) {
  // The full block has 15 cells, and 7 pairs leave one vertex. The ring has no free face, since
  // each of its vertices has two edges. In the last picture the corner also has two edges when its
  // turn comes, so the two outer vertices go and the corner stays.
  expectExamples(&CellSet<2>::collapseFreeFaces,
                 {{{}, {}, 0},
                  {{"#####", "#####", "#####"}, {".....", ".....", "....#"}, 7},
                  {{"###", "#.#", "###"}, {"###", "#.#", "###"}, 0},
                  {{"###", "#..", "#.."}, {"#..", "...", "..."}, 2}});
}

TEST(Coreduction, SmallExamples) {
  // In the last picture the edge (3,2) has the single face (2,2). Removing that pair starts a
  // chain that uses up all 4 vertices with 4 of the 5 edges, leaving an edge and the count 0.
  expectExamples(&CellSet<2>::coreduce,
                 {{{}, {}, 0},
                  {{"#...#"}, {"#...#"}, 2},
                  {{".#."}, {".#."}, 0},
                  {{"###"}, {"#.."}, 1},
                  {{"###", "###", "###"}, {"#..", "...", "..."}, 1},
                  {{"###", "#.#", "###"}, {"#..", "...", ".#."}, 1},
                  // A circle with an open-ended whisker has a cycle, but nothing in dimension 0.
                  {{"###.", "#.#.", "####"}, {".#..", "....", "...."}, 0}});
}

/// The two reductions, done one cell at a time on a plain set.
class PlainReducer {
public:
  CodeSet cells;

  // Works from the highest faces down, with one pass per dimension. A face that becomes free after
  // its turn is not visited again.
  void collapse(int dim) {
    for (int faceDim = dim - 1; faceDim >= 0; --faceDim) {
      forEachCell(faceDim, [&](const Codes& face) { removeIfPaired(face, neighbours(face, 0)); });
    }
  }

  // Edges that already have a single face go first, as they need no vertex taken out. After that,
  // each vertex still present starts a search of its own.
  void coreduce() {
    forEachCell(1, [&](const Codes& edge) {
      if (neighbours(edge, 1).size() == 1) search(edge);
    });
    forEachCell(0, [&](const Codes& vertex) {
      // With the vertex gone, its edges lose a face and can be paired with their other end. It
      // returns after the search to stand for its component.
      cells.erase(vertex);
      search(vertex);
      cells.insert(vertex);
    });
  }

private:
  /// The faces for parity 1, the cofaces for parity 0.
  std::vector<Codes> neighbours(const Codes& cell, int parity) const {
    std::vector<Codes> found;
    for (std::size_t axis = 0; axis < cell.size(); ++axis) {
      for (const int side : {-1, +1}) {
        Codes other = cell;
        other[axis] += side;
        // Changing an odd code by one gives a face, and changing an even code gives a coface. The
        // cell (1,2) has the faces (0,2) and (2,2) and the cofaces (1,1) and (1,3).
        if (cell[axis] % 2 == parity && cells.contains(other)) found.push_back(other);
      }
    }
    return found;
  }

  template <class Visit>
  void forEachCell(int ownDim, Visit visit) {
    // Reversed codes sort by the last axis first, so cells are visited row by row. The copy also
    // lets a visit erase cells; those erased before their turn are skipped by the lookup below.
    CodeSet reversed;
    for (const Codes& cell : cells) reversed.emplace(cell.rbegin(), cell.rend());
    for (const Codes& key : reversed) {
      const Codes cell(key.rbegin(), key.rend());
      if (countOdd(cell) == ownDim && cells.contains(cell)) visit(cell);
    }
  }

  bool removeIfPaired(const Codes& cell, const std::vector<Codes>& partners) {
    // The order matters: if the cell itself is already gone, its partner stays.
    return partners.size() == 1 && cells.erase(cell) && cells.erase(partners[0]);
  }

  void search(const Codes& first) {
    std::deque<Codes> queue{first};
    for (bool isFirst = true; !queue.empty(); isFirst = false) {
      const Codes cell = queue.front();
      queue.pop_front();
      // The first cell may be a vertex that was just taken out, so its absence must not end the
      // search.
      if (!isFirst && !cells.contains(cell)) continue;
      const std::vector<Codes> faces = neighbours(cell, 1);
      // Once a pair is removed, the cofaces of the lost face are the cells that may have become
      // removable, so they are queued; otherwise the cell's own cofaces are. The removal happens
      // before the lookup, which keeps the removed cell out of the list.
      for (const Codes& coface : neighbours(removeIfPaired(cell, faces) ? faces[0] : cell, 0)) {
        if (std::ranges::find(queue, coface) == queue.end()) queue.push_back(coface);
      }
    }
  }
};

template <int dim>
void expectSameAsPlainReducer(const Codes& widths, int rounds) {
  std::mt19937 random(3);
  for (int round = 0; round < rounds; ++round) {
    // The order of removals is fixed for any bits, be they a chain complex or not.
    const bool allOdd = countOdd(widths) == dim;
    PlainReducer plain{allOdd ? randomComplex(widths, round % 2, random)
                              : randomSubset(wholeBox(widths), 40 + random() % 60, random)};
    const auto cells = cellSetOf<dim>(widths, plain.cells);
    // Every third round skips the collapse, so that coreduction also meets sets that are not yet
    // reduced.
    if (round % 3 != 0) {
      const Count before = std::ssize(plain.cells);
      plain.collapse(dim);
      // Each collapse takes away two cells.
      ASSERT_EQ(2 * cells().collapseFreeFaces(), before - std::ssize(plain.cells));
      ASSERT_EQ(setBitsOf(cells()), plain.cells);
    }
    plain.coreduce();
    cells().coreduce();
    ASSERT_EQ(setBitsOf(cells()), plain.cells);
  }
}

TEST(Reductions, RemoveTheSameCellsAsOneCellAtATime) {
  for (const int width : {63, 64, 65, 128, 131}) expectSameAsPlainReducer<2>({width, 5}, 12);
  expectSameAsPlainReducer<2>({200, 1}, 30);
  expectSameAsPlainReducer<3>({67, 5, 3}, 6);
  expectSameAsPlainReducer<3>({64, 4, 2}, 6);
  expectSameAsPlainReducer<4>({5, 5, 3, 5}, 6);
}

TEST(Reductions, OneCubeCollapsesToItsLastVertexInEveryDimension) {
  forEachDimension([]<int dim>() {
    CellSet<dim> cube(bitmapOf<dim>(Bitmap<dim>::Point::allPlusOne().c, {Codes(dim, 0)}));
    const Count cells = cube.cardinality();
    // A full cube has 3^dim cells, an odd number, so the division drops the one vertex that stays:
    // 9 cells in the plane give 4 pairs.
    EXPECT_EQ(cube.collapseFreeFaces(), cells / 2);
    EXPECT_EQ(setBitsOf(cube), CodeSet{Codes(dim, 2)});
  });
}

// This takes gigabytes if a cell can wait in the queue more than once.
TEST(Coreduction, ReducesTheBoundaryOfATwelveCube) {
  using Point = CellSet<12>::Point;
  CellSet<12> sphere(bitmapOf<12>(Point::allPlusOne().c, {Codes(12, 0)}));
  // The position with 1 on each axis is the open cube itself. Without it, 3^12 - 1 = 531440 cells
  // remain, which form an 11-sphere; the two cells left at the end are its two homology classes.
  sphere.clearPixel(Point::allPlusOne());
  EXPECT_EQ(sphere.cardinality(), 531440);
  EXPECT_EQ(sphere.coreduce(), 1);
  EXPECT_EQ(sphere.cardinality(), 2);
}

TEST(ShavingStage, ReducesInPlaceAndReportsBothCounts) {
  // Ten cells form a ring with a whisker. The collapse removes the whisker's edge and end vertex,
  // and coreduction shrinks the ring to a vertex and an edge.
  const auto cells = cellSetOf<2>({5, 3}, drawn({"#####", "#.#..", "###.."}));
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(&shaveCubCellSet(cells)(), &cells()); }),
            "Starting shaving via free face collapses.\n"
            "Reduced in <time> to 8 cells.\n"
            "Starting free coface collapses.\n"
            "Reduced in <time> to 2 cells.\n");
  EXPECT_THROW(shaveCubCellSet(CRef<CellSet<2>>()), std::domain_error);
}

}  // namespace
}  // namespace velmora
