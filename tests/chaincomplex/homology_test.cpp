/*
 * Computes homology by routes that share little work and expects equal groups: three reduction
 * strategies, Smith diagonalization alone, and quotients of cycles by boundaries. Random cell sets
 * are compared between routes, while spaces and matrices with known groups are compared with
 * literals. The strategies reduce the complex they are given, so each one gets a complex built for
 * it. Results of the two reference routes lose their trailing trivial groups before the
 * comparison.
 */
#include <gtest/gtest.h>

#include "chaincomplex/chain_complex_stage.h"
#include "chaincomplex/homology_stage.h"
#include "cubcellset/shaving_stage.h"
#include "support/cell_sets.h"
#include "support/complexes.h"
#include "support/outcome.h"

namespace velmora {
namespace {

using Group = AbelianGroupDescr;

constexpr std::array strategies{homologyInScanOrder, homologyByMeasureQueue, homologyByMeasureSet};

HomologyResult bySmithAlone(const CRef<ReducibleFreeChainComplex>& complex) {
  HomologyResult homology = homologyBySmith(makeCRef<MatrixChainComplex>(complex()))();
  homology.trimTrailingTrivial();
  return homology;
}

/// By way of bases of the cycles and of the boundaries, which `homologyBySmith` does without.
HomologyResult byQuotientGroups(const CRef<ReducibleFreeChainComplex>& complex) {
  const MatrixChainComplex matrices(complex());
  HomologyResult homology;
  for (const QuotientGroupData& quotient : quotientGroupsOf(matrices)) {
    EXPECT_EQ(quotient.generators.rows, quotient.group->count);
    homology.emplace_back(quotient.betti, quotient.torsion);
  }
  homology.trimTrailingTrivial();
  return homology;
}

/// A complex whose boundary map is diagonal, with the entries 2 to `highest`.
CRef<ReducibleFreeChainComplex> ordersUpTo(int highest) {
  std::vector<Terms> boundaries;
  // Order 2 goes to face 0, so the faces run from 0 to highest - 2. With highest 3 the diagonal is
  // 2, 3.
  for (int order = 2; order <= highest; ++order) boundaries.push_back({{order - 2, order}});
  return complexOf(highest - 1, boundaries);
}

template <int dim>
void expectHomology(const Codes& widths, const CodeSet& cells, const HomologyResult& expected) {
  for (const auto strategy : strategies) {
    // The cell set is built anew for every strategy, so shaving starts from the same cells each
    // time.
    const auto shaved = shaveCubCellSet(cellSetOf<dim>(widths, cells));
    ASSERT_EQ(strategy(buildReducibleChainComplex(shaved))(), expected);
  }
}

template <int dim>
void expectReductionsKeepHomology(const Codes& widths, int rounds) {
  std::mt19937 random(7);
  for (int round = 0; round < rounds; ++round) {
    const CodeSet cells = randomComplex(widths, round % 2, random);
    // The reference uses neither shaving nor pair reductions, so a mistake in those cannot enter
    // the expected value.
    const HomologyResult expected = byQuotientGroups(complexOf(cells));
    ASSERT_EQ(bySmithAlone(complexOf(cells)), expected) << "without reductions";
    expectHomology<dim>(widths, cells, expected);
    // Takes the strategies in turn, each in every third round, on the cells as they were before
    // shaving.
    ASSERT_EQ(strategies[round % 3](complexOf(cells))(), expected) << "without shaving";
  }
}

TEST(Homology, ReductionsAgreeWithSmithOnTheWholeComplex) {
  expectReductionsKeepHomology<2>({9, 7}, 150);
  expectReductionsKeepHomology<3>({7, 5, 5}, 60);
  expectReductionsKeepHomology<4>({5, 3, 5, 3}, 24);
}

TEST(Homology, ProjectivePlaneAndItsSquareHaveTorsion) {
  const CodeSet plane = projectivePlane();
  ASSERT_EQ(plane.size(), 121u);
  expectHomology<6>(Codes(6, 3), plane, {Group(1), Group(0, {2})});

  CodeSet product;
  for (const Codes& a : plane) {
    for (Codes b : plane) {
      // Puts the 6 axes of a before those of b, which makes a cell of the product with 12 axes.
      b.insert(b.begin(), a.begin(), a.end());
      product.insert(b);
    }
  }
  // By the Künneth formula, dimension 1 has a Z/2 from each factor, dimension 2 the tensor product
  // Z/2, and dimension 3 the Z/2 that comes from torsion meeting torsion.
  expectHomology<12>(Codes(12, 3), product,
                     {Group(1), Group(0, {2, 2}), Group(0, {2}), Group(0, {2})});
}

// The scan order alone would fill this complex in, and get stuck with generators whose coefficients
// have grown far from +1 and -1. The projective plane lies beyond the noise, so its pairs are
// reduced after the scan has been given up.
TEST(Homology, NoiseThatFillsInIsFinishedAndKeepsTheTorsionBesideIt) {
  std::mt19937 random(27);
  const CodeSet noise = randomSubset(wholeBox(Codes(8, 3)), 15, random);
  const auto cells = makeCRef<CellSet<8>>(bitmapOf<8>({5, 3, 3, 3, 3, 3, 3, 3}, noise));
  for (Codes cell : projectivePlane()) {
    // The two added axes get code 0, a point, so the plane keeps its shape.
    cell.resize(8);
    // An even shift keeps points as points and intervals as intervals. The plane then has codes 8
    // to 10 on this axis and the noise 0 to 2, so they share no cell.
    cell[0] += 8;
    cells().setPixel(Bitmap<8>::Point(Bitmap<8>::toCoords(cell)));
  }

  const auto complex = buildReducibleChainComplex(shaveCubCellSet(cells));
  complex().keepHistory = true;
  const int pairs = complex().reduceInScanOrder();
  EXPECT_EQ(pairs, std::ssize(complex().history));
  // The free ranks 2 + 14 + 2 make 18. The Z/2 needs a coface and a face joined by a coefficient
  // that is not +1 or -1, which no pair reduction can remove.
  EXPECT_EQ(MatrixChainComplex(complex()).generatorCount(), 20) << "18 free, and 2 for the torsion";
  EXPECT_EQ(homologyInScanOrder(complex)(),
            (HomologyResult{Group(2), Group(0, {2}), Group(0), Group(14), Group(2)}));
}

TEST(Homology, TorsionComesAsInvariantFactors) {
  for (const auto route : {bySmithAlone, byQuotientGroups}) {
    // Z/2 + Z/3 is the single group Z/6, as 2 and 3 have no common factor.
    EXPECT_EQ(route(ordersUpTo(3)), HomologyResult{Group(0, {6})});
    // Face 0 gives Z/4, face 1 gives Z/2, and face 2 is free. The sum of cofaces 1 and 2 has
    // boundary 0, which gives the Z in dimension 1.
    EXPECT_EQ(route(complexOf(3, {{{0, 4}}, {{1, 2}}, {{1, -2}}})),
              (HomologyResult{Group(1, {2, 4}), Group(1)}));
  }
}

TEST(Homology, OverflowOnOneRouteIsNoError) {
  // Each order divides the next, their product is 10!, and the last, 2520, is the least common
  // multiple of 2 to 10.
  EXPECT_EQ(bySmithAlone(ordersUpTo(10)), HomologyResult{Group(0, {2, 2, 6, 60, 2520})})
      << "the changes of basis overflow";
  const auto dense =
      complexOf(2, {{{0, 140}, {1, -1608}}, {{0, -2824}, {1, -1428}}, {{0, -330}, {1, -1217}}});
  // The 2 x 2 minors have greatest common divisor 4 and the entries 1, hence Z/4. Rank 2 among
  // three cofaces leaves one Z in dimension 1.
  EXPECT_EQ(bySmithAlone(dense), (HomologyResult{Group(0, {4}), Group(1)}))
      << "the boundary map overflows on its way to the diagonal";
  // The least common multiple of 2 to 23 is greater than an int, so this group itself cannot be
  // represented; up to 22 it is 232792560, which fits.
  EXPECT_THROW(bySmithAlone(ordersUpTo(23)), std::overflow_error) << "Z/5354228880";
}

TEST(HomologyStage, EachEntryPointReducesInItsOwnOrder) {
  using Pairs = std::vector<std::array<int, 2>>;  // Coface, face.
  const auto pairsReducedBy = [](auto entryPoint) {
    // A path of three edges, the costly middle one first.
    const auto path = complexOf(4, {{{0, 1}, {1, -1}}, {{0, 1}, {2, -1}}, {{1, 1}, {3, -1}}});
    path().keepHistory = true;
    entryPoint(path);
    Pairs pairs;
    for (const ReductionRecord& r : path().history) pairs.push_back({r.coface, r.face});
    return pairs;
  };
  EXPECT_EQ(pairsReducedBy(homologyByMeasureSet), (Pairs{{1, 2}, {0, 0}, {2, 1}}));
  EXPECT_EQ(pairsReducedBy(homologyByMeasureQueue), (Pairs{{0, 0}, {2, 1}, {1, 2}}));
  EXPECT_EQ(pairsReducedBy(homologyInScanOrder), (Pairs{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(HomologyStage, AddsIsolatedGeneratorsToTheSmithResultAndReports) {
  const auto signature = [](const CRef<ReducibleFreeChainComplex>& complex) {
    return printedBy([&] { fcout << homologyInScanOrder(complex)(); });
  };
  // Coface 2 and face 3 are the one pair with a unit. Face 4 has no coface and is set aside, which
  // leaves cofaces 0 and 1 and faces 0 to 2, the 5 generators reported. Faces 0 and 1 give Z +
  // Z/2, face 2 gives Z/4, and face 4 adds the second Z.
  EXPECT_EQ(signature(complexOf(5, {{{0, 2}, {1, 2}}, {{2, 4}}, {{3, 1}}})),
            "Algebraic reductions (TQW) of 1 pairs in <time>\n"
            "Homology of 5 generators via Smith diagonalization in <time>\n"
            "  H^0 = Z^2 + Z/2 + Z/4\n");

  const std::string nothingToDo =
      "Algebraic reductions (TQW) of 0 pairs in <time>\n"
      "Fully reduced, Smith diagonalization not needed \n";
  // An open edge without its end points has boundary 0, so it counts in dimension 1 while
  // dimension 0 is empty.
  EXPECT_EQ(signature(complexOf({{1, 0}})), nothingToDo + "  H^0 = 0\n  H^1 = Z^1\n");
  EXPECT_EQ(signature(complexOf({Codes()})), nothingToDo + "  H^0 = Z^1\n") << "without axes";
  EXPECT_EQ(signature(complexOf({})), nothingToDo + "  0\n");
  EXPECT_EQ(printedBy([] { fcout << HomologyResult(); }, false), "");
}

}  // namespace
}  // namespace velmora
