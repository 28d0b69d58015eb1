/*
 * Builds chain complexes from cell sets, cubes and explicit coefficients, and checks their maps
 * before and after pairs are reduced. The helpers copy chains and histories into plain vectors, so
 * that whole maps can be compared with literals. Reductions change a complex in place, so each
 * strategy is given a newly built one, and keepHistory has to be set before the first reduction
 * whose pair is to be recorded.
 */
#include <gtest/gtest.h>

#include "chaincomplex/chain_complex_stage.h"
#include "foundations/message.h"
#include "support/cell_sets.h"
#include "support/complexes.h"
#include "support/outcome.h"

namespace velmora {
namespace {

using Complex = ReducibleFreeChainComplex;
using Pairs = std::vector<std::array<int, 3>>;  // Dimension, coface, face.

Terms termsOf(const SparseChain& chain) {
  return {chain.begin(), chain.end()};
}

std::vector<Terms> chainsOf(const ChainTable& table) {
  std::vector<Terms> chains;
  // Goes by the ids in the table, so after a reduction the position in the result need not be the
  // id of the chain.
  for (const int id : table.ids()) chains.push_back(termsOf(table[id]));
  return chains;
}

Pairs pairsReducedBy(int (Complex::*strategy)(), Complex& complex) {
  complex.keepHistory = true;
  const int count = (complex.*strategy)();
  Pairs pairs;
  for (const ReductionRecord& r : complex.history) pairs.push_back({r.dim, r.coface, r.face});
  // The count that the strategy returns must agree with its records, which requires a complex
  // whose history was empty before.
  EXPECT_EQ(count, std::ssize(pairs));
  return pairs;
}

// Codes 0 to 2 on both axes: 4 points, 4 edges and 1 square.
const CodeSet square = block({0, 0}, {2, 2});

TEST(ChainComplex, IdsFollowTheOrderOfTheCells) {
  CRef<Complex> complex;
  EXPECT_EQ(printedBy([&] {
              complex = buildReducibleChainComplex(cellSetOf<2>({3, 3}, square));
            }),
            "Reducible chain complex (over Z) construction of CubCelSet completed in <time>\n");
  // Ids count the cells of one dimension in the order of their codes. Edges 0 to 3 are (0,1),
  // (1,0), (1,2) and (2,1); points 0 to 3 are (0,0), (0,2), (2,0) and (2,2).
  EXPECT_EQ(chainsOf(complex().boundaries[2]),
            (std::vector<Terms>{{{0, -1}, {1, 1}, {2, -1}, {3, 1}}}));
  EXPECT_EQ(chainsOf(complex().boundaries[1]),
            (std::vector<Terms>{
                {{0, -1}, {1, 1}}, {{0, -1}, {2, 1}}, {{1, -1}, {3, 1}}, {{2, -1}, {3, 1}}}));
  // Point 1 ends edge 0 and begins edge 2, hence the signs +1 and -1.
  EXPECT_EQ(termsOf(complex().coboundaries[0][1]), (Terms{{0, 1}, {2, -1}}));
}

TEST(ChainComplex, AllConstructorsAgree) {
  std::mt19937 random(5);
  const CodeSet cells = randomComplex({5, 7, 5, 3}, true, random);
  std::vector<ElementaryCube> cubes;
  for (const Codes& cell : cells) cubes.emplace_back().codes = cell;

  const auto fromStage = buildReducibleChainComplex(cellSetOf<4>({5, 7, 5, 3}, cells));
  // Adds the faces of the cubes, so the four complexes can agree only if the set of cells holds
  // its own faces already.
  const Complex fromCubes(cubes);
  EXPECT_EQ(compose(fromStage()), compose(fromCubes));
  EXPECT_EQ(compose(complexOf(cells)()), compose(fromCubes));
  EXPECT_EQ(compose(Complex(MatrixChainComplex(fromCubes))), compose(fromCubes));
}

TEST(ChainComplex, CellsOfAWideBoxAreSortedByAllTheirDigits) {
  // The low ten bits of 1, 1025 and 2^20 + 1 are all the same, so an order that used just those
  // bits would mix up these cells.
  const CodeSet cells = closureOf({{1, 1}, {1023, 3}, {1025, 1}, {(1 << 20) + 1, 1}});
  const auto fromStage = buildReducibleChainComplex(cellSetOf<2>({(1 << 20) + 3, 5}, cells));
  EXPECT_EQ(compose(fromStage()), compose(complexOf(cells)()));
}

TEST(ChainComplex, CubesBringTheirFacesAndCellsDoNot) {
  // Two cubes give three generators: the point [0] comes in as a face of [0,1] and takes id 0
  // before [1].
  const std::vector cubes{parse<ElementaryCube>("[1]"), parse<ElementaryCube>("[0,1]")};
  EXPECT_EQ(compose(Complex(cubes)),
            " *** Reducible Chain Complex *** \n\n"
            "===========> Dimension 1\n"
            "  0 |---> \r{\n  0  ->  1,\n  1  ->  -1\n}\n"
            "===========> Dimension 0\n"
            "  0 |---> \r{}\n"
            "  1 |---> \r{}\n"
            " *** End of Reducible Chain Complex *** \n\n");

  // The point 0 and the interval from 0 to 1 form a pair, so the call returns false. The point
  // with code 4 and the interval with code 7 have no partner; each has id 1 in its dimension and
  // is taken out of the complex.
  const auto complex = complexOf({{0}, {1}, {4}, {7}});
  std::vector<std::vector<int>> isolated;
  EXPECT_FALSE(complex().collectIsolatedGenerators(isolated));
  EXPECT_EQ(isolated, (std::vector<std::vector<int>>{{1}, {1}}));
  EXPECT_EQ(chainsOf(complex().boundaries[1]), (std::vector<Terms>{{{0, -1}}}));
}

TEST(PairReduction, EachStrategyHasItsOwnOrder) {
  // Without the square and edge 0, the points form the path 0, 2, 3, 1 along edges 1, 3, 2. These
  // two strategies take the edges by id and leave point 3, while the queue follows the path and
  // leaves point 1.
  const Pairs byId{{2, 0, 0}, {1, 1, 0}, {1, 2, 1}, {1, 3, 2}};
  EXPECT_EQ(pairsReducedBy(&Complex::reduceInScanOrder, complexOf(square)()), byId);
  EXPECT_EQ(pairsReducedBy(&Complex::reduceByMeasureSet, complexOf(square)()), byId);
  EXPECT_EQ(pairsReducedBy(&Complex::reduceByMeasureQueue, complexOf(square)()),
            (Pairs{{2, 0, 0}, {1, 1, 0}, {1, 3, 2}, {1, 2, 3}}));
}

TEST(PairReduction, UpdatesBothMapsAndRecordsThePair) {
  const auto complex = complexOf(3, {{{0, -1}, {1, 2}, {2, 1}}, {{0, 3}, {1, -6}}});
  complex().keepHistory = true;
  // The coface has 2 other faces and the face has 1 other coface: 2 * 1 = 2.
  EXPECT_EQ(complex().measure(1, 0, 0), 2);
  // Adds 3 times the boundary of coface 0 to that of coface 1: 3 - 3 cancels face 0, -6 + 6
  // cancels face 1, and 3 * 1 stays on face 2. The record holds both chains divided by the pair's
  // coefficient -1.
  complex().reducePair(1, 0, {0, -1});
  EXPECT_EQ(chainsOf(complex().boundaries[1]), (std::vector<Terms>{{{2, 3}}}));
  EXPECT_EQ(chainsOf(complex().coboundaries[0]), (std::vector<Terms>{{}, {{1, 3}}}));
  EXPECT_EQ(termsOf(complex().history[0].cofaceBoundary), (Terms{{0, 1}, {1, -2}, {2, -1}}));
  EXPECT_EQ(termsOf(complex().history[0].faceCoboundary), (Terms{{0, 1}, {1, -3}}));
}

TEST(PairReduction, ScanOrderIsThatOfStartingAfreshAfterEveryPair) {
  std::mt19937 random(6);
  for (int round = 0; round < 300; ++round) {
    const int size = 4 + round % 12;
    std::vector<Terms> boundaries(size);
    for (Terms& boundary : boundaries) {
      for (int n = 0; n < 4; ++n) {
        boundary.push_back({static_cast<int>(random() % size), static_cast<int>(random() % 7) - 3});
      }
    }

    const auto plain = complexOf(size, boundaries);
    Pairs expected;
    // The plain reference for the scan order: a reduction can give an earlier coface a coefficient
    // of +1 or -1, so the search begins again after every pair.
    for (int coface = 0; coface < size; ++coface) {
      const Term* face = plain().boundaries[1][coface].firstUnit();
      if (!face) continue;
      expected.push_back({1, coface, face->id});
      plain().reducePair(1, coface, *face);
      // The loop's increment turns this into 0.
      coface = -1;
    }
    const auto complex = complexOf(size, boundaries);
    ASSERT_EQ(pairsReducedBy(&Complex::reduceInScanOrder, complex()), expected);
    ASSERT_EQ(compose(complex()), compose(plain()));
  }
}

TEST(PairReduction, Errors) {
  // Clearing face 0 from coface 1 takes 65536 * 65536 = 2^32, which no int holds.
  const auto growing = complexOf(2, {{{0, 1}, {1, 65536}}, {{0, 65536}}});
  EXPECT_THROW(growing().reduceInScanOrder(), std::overflow_error);
  // Here each product fits, but the sum 2^30 + 2^30 = 2^31 is one more than the greatest int.
  const auto addingUp = complexOf(2, {{{0, 1}, {1, 1 << 30}}, {{0, -1}, {1, 1 << 30}}});
  EXPECT_THROW(addingUp().reducePair(1, 0, {0, 1}), std::overflow_error);

  const auto complex = complexOf(2, {{{0, 1}}, {}});
  EXPECT_EQ(thrownBy([&] { complex().measure(1, 1, 0); }),
            "string: Bad measure for pair 1 0. Boundary of coface is 0\n");
  EXPECT_EQ(thrownBy([&] { complex().measure(1, 0, 1); }),
            "string: Bad measure for pair 1_0 0_1\n"
            "Coboundary of face is 0\nBundary of coface is 1\n");
}

TEST(PairReduction, MeasureSaturates) {
  const auto complex = complexOf(1, {{}});
  for (int id = 0; id < 50000; ++id) {
    complex().boundaries[1][0].insert({id, 1});
    complex().coboundaries[0][0].insert({id, 1});
  }
  // 49999 * 49999 = 2499900001 exceeds an int, so the greatest int stands in for it.
  EXPECT_EQ(complex().measure(1, 0, 0), 2147483647);
}

}  // namespace
}  // namespace velmora
