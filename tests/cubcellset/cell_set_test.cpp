/*
 * Checks how a cell set is built, searched for neighbours and tested for being a chain complex.
 * Cells are written in doubled coordinates: an odd code is an open interval and an even code a
 * point, so the number of odd codes is the cell's dimension. Sets are built from pixel bitmaps,
 * parsed text or lists of codes, and then read back as plain sets of codes. The expected sets come
 * from separate simple calculations, such as the closure of the cubes or the boundary taken twice.
 */
#include "cubcellset/cell_set.h"

#include <gtest/gtest.h>

#include "support/cell_sets.h"
#include "support/outcome.h"

namespace velmora {
namespace {

using Plane = CellSet<2>;
using Pair = Plane::Coords;

template <int dim>
void expectClosureOfRandomPixels(const Codes& widths) {
  std::mt19937 random(1);
  const CodeSet pixels = randomSubset(wholeBox(widths), 40, random);
  CodeSet cubes;
  for (Codes cube : pixels) {
    // Pixel p is the interval with code 2p + 1, and its end points have the codes 2p and 2p + 2.
    // Pixel 4, for example, becomes 9 between 8 and 10, and a row of w pixels needs 2w + 1 codes.
    for (int& code : cube) code = 2 * code + 1;
    cubes.insert(cube);
  }
  const CellSet<dim> cells(bitmapOf<dim>(Bitmap<dim>::toCoords(widths), pixels));
  EXPECT_EQ(setBitsOf(cells), closureOf(cubes));
  for (int axis = 0; axis < dim; ++axis) EXPECT_EQ(cells.getBitWidth(axis), 2 * widths[axis] + 1);
}

TEST(CellSet, ClosesABitmapOfFullCubes) {
  // Widths 31 and 32 become 63 and 65 codes, just below and just above one word of 64 bits.
  for (const int width : {1, 31, 32, 33, 64, 130}) expectClosureOfRandomPixels<2>({width, 9});
  expectClosureOfRandomPixels<3>({70, 3, 4});
  expectClosureOfRandomPixels<5>({2, 3, 1, 2, 2});
}

TEST(CellSet, BitsInThePaddingAreNoPixels) {
  // Just (2,1) lies inside the 3 x 2 box. It becomes the cube (5,3), whose closure is the block
  // from (4,2) to (6,4).
  const Plane cells(bitmapOf<2>({3, 2}, {{2, 1}, {3, 0}, {63, 1}}));
  EXPECT_EQ(setBitsOf(cells), block({4, 2}, {6, 4}));
}

TEST(CellSet, ImportsCellsAloneAndCubesWithTheirFaces) {
  // The codes are (10,-1) and (11,5). The box starts at the even codes at or below the minimum,
  // (10,-2), which moves the cells to (0,1) and (1,7); it ends at an even code too, giving 3 x 9
  // positions.
  const Plane cells(parse<RepSet<ElementaryCell>>("{[5]x(-1,0), (5,6)x(2,3)}"));
  EXPECT_EQ(cells.bitWidths(), (Pair{3, 9}));
  EXPECT_EQ(setBitsOf(cells), (CodeSet{{0, 1}, {1, 7}}));

  // The second cube has code 59 on the first axis, which moves to 63, the last bit of a word, so
  // its upper face at 64 falls into the next one.
  const Plane cubes(parse<RepSet<ElementaryCube>>("{[-2,-1]x[7], [29,30]x[7,8]}"));
  EXPECT_EQ(setBitsOf(cubes), closureOf({{1, 0}, {63, 1}}));

  EXPECT_EQ(Plane(RepSet<ElementaryCube>()).bitWidths(), (Pair{1, 1}));
}

TEST(CellSet, RefusesWhatDoesNotFit) {
  EXPECT_EQ(thrownBy([] { Plane(parse<RepSet<ElementaryCell>>("{[0]x[0]x[0]}")); }),
            "runtime_error: CubCellSetT<P_EuclSet,P_CubCellSetSimplificator>::"
            "importRepSetOfElementaryCube: incorrect embedding dimension");

  // Both inputs need the same box: 2^30 pixels take 2 * 2^30 + 1 codes, and the points -1 and
  // 1073741823 have the codes -2 to 2147483646.
  const std::string tooWide =
      "runtime_error: The set needs a box of 2147483649 positions along one axis; "
      "the limit is 2147483647";
  EXPECT_EQ(thrownBy([] { Plane(Bitmap<2>(Pair{1 << 30, 0}, true)); }), tooWide);
  EXPECT_EQ(thrownBy([] { Plane(parse<RepSet<ElementaryCube>>("{[-1]x[0],[1073741823]x[0]}")); }),
            tooWide);
}

TEST(CellSet, FindsNeighboursInOrderAndInsideTheBox) {
  // The widths are even, so the last row and column have no upper faces.
  const auto set =
      cellSetOf<2>({64, 4}, {{0, 0}, {1, 0}, {0, 1}, {62, 0}, {63, 0}, {0, 2}, {0, 3}});
  const Plane& cells = set();
  const auto at = [&](int x, int y) { return Plane::BitCoordIter(cells, Plane::Point({x, y})); };
  // Starts on a cell that none of the searches should return, so that a changed value reveals a
  // write.
  Plane::BitCoordIter found = at(9, 1);

  EXPECT_TRUE(cells.isVertex(at(8, 2)));
  EXPECT_FALSE(cells.isVertex(at(8, 1)));
  // A vertex has no faces and a square no cofaces, so both searches fail without touching the
  // result.
  EXPECT_FALSE(cells.findUniqueFace(at(0, 0), found) || cells.findUniqueCoface(at(1, 1), found));
  EXPECT_EQ(found.coords, (Pair{9, 1}));
  // This edge has two faces. The search fails, yet the result now holds the first of them, so it
  // must not be relied on after a failure.
  EXPECT_FALSE(cells.findUniqueFace(at(0, 1), found));
  EXPECT_EQ(found.coords, (Pair{0, 0}));
  // The upper face would be at column 64, outside the box. The cell (0,1) at the start of the next
  // row is in the set and must not be mistaken for it.
  EXPECT_TRUE(cells.findUniqueFace(at(63, 0), found));
  EXPECT_TRUE(cells.findUniqueFace(at(0, 3), found));
  EXPECT_EQ(found - at(0, 2), 0);
  EXPECT_FALSE(cells.findUniqueCoface(at(0, 1), found));
  EXPECT_TRUE(cells.findUniqueCoface(at(62, 0), found));
  EXPECT_EQ(found.coords, (Pair{63, 0}));

  std::vector cofaces{at(0, 0)};
  // The input is an element of the very vector that grows. The expected order is by axis, lower
  // neighbour first, and the shared coface (0,1) is listed twice, since nothing removes
  // duplicates.
  cells.appendCofaces(cofaces[0], cofaces);
  cells.appendCofaces(at(0, 2), cofaces);
  std::vector<Pair> listed;
  for (const auto& coface : cofaces) listed.push_back(coface.coords);
  EXPECT_EQ(listed, (std::vector<Pair>{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 3}}));
}

/// Every cell of the set, paired with each cell of the set in the boundary of its boundary.
std::set<std::pair<Codes, Codes>> boundariesOfBoundaries(const CodeSet& cells) {
  const auto boundaryOf = [&](const Codes& codes) {
    std::map<ElementaryCell, int> faces;
    ElementaryCell(codes.data(), static_cast<int>(codes.size())).boundary(faces);
    // Faces outside the set count as absent, and this is what can keep the terms below from
    // cancelling.
    std::erase_if(faces, [&](const auto& face) { return !cells.contains(face.first.codes); });
    return faces;
  };
  std::set<std::pair<Codes, Codes>> nonzero;
  for (const Codes& cell : cells) {
    std::map<Codes, int> sum;
    for (const auto& [face, a] : boundaryOf(cell)) {
      // Two edges lead from a square to each of its corners, with opposite signs. If just one of
      // them is in the set, the sum stays at 1 or -1.
      for (const auto& [lower, b] : boundaryOf(face.codes)) sum[lower.codes] += a * b;
    }
    for (const auto& [lower, coefficient] : sum) {
      if (coefficient != 0) nonzero.emplace(cell, lower);
    }
  }
  return nonzero;
}

TEST(CellSet, FindsADefectExactlyWhenTheBoundaryOfABoundaryIsNotZero) {
  std::mt19937 random(2);
  int withDefect = 0;
  for (int round = 0; round < 400; ++round) {
    // A few cells astride the end of the first word, which may be the end of the row.
    const Codes widths{64 + round % 3, 3 + round % 2, 3};
    const CodeSet cells =
        randomSubset(block({62, 0, 0}, {widths[0] - 1, widths[1] - 1, 2}), 30, random);
    const auto expected = boundariesOfBoundaries(cells);
    const auto defect = cellSetOf<3>(widths, cells)().findBoundaryDefect();
    ASSERT_EQ(defect.has_value(), !expected.empty());
    if (!defect) continue;
    ++withDefect;
    // Which of several defects is found is left open, as long as the pair is a real one.
    EXPECT_TRUE(expected.contains({Codes(defect->cell.c.begin(), defect->cell.c.end()),
                                   Codes(defect->face.c.begin(), defect->face.c.end())}));
  }
  // Guards the test itself: both outcomes have to occur often, or the comparison would show
  // little.
  EXPECT_TRUE(withDefect > 50 && withDefect < 350) << withDefect;
}

}  // namespace
}  // namespace velmora
