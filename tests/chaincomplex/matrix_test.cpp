/*
 * Checks integer matrix arithmetic mostly by certificates: a decomposition must multiply back to
 * the matrix it came from, and two bases must solve for each other over the integers. One fixed
 * pool of small random matrices feeds the Smith form test and the kernel and image test, and small
 * hand-written matrices cover products, submatrices, quotient groups and error texts. Rows and
 * columns count from 1 in the calls, and results come back through reference arguments.
 */
#include "chaincomplex/matrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

#include "support/outcome.h"

namespace velmora {
namespace {

// The width is taken from the first row, so there must be at least one row; a matrix without rows
// has to come from the constructor. The rows should be equally long, since they are joined into
// one row-by-row list.
IntMatrix matrix(const std::vector<IntVector>& rows) {
  IntMatrix result(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  // The constructor has already filled in its entries, and the rows appended below would land
  // behind them.
  result.elements.clear();
  for (const IntVector& row : rows)
    result.elements.insert(result.elements.end(), row.begin(), row.end());
  return result;
}

/// Small matrices of every shape from 0 x 0 to 4 x 4, many of them singular.
std::vector<IntMatrix> randomMatrices() {
  std::mt19937 random(4);
  std::vector<IntMatrix> matrices;
  // The two remainders run through all 25 shapes in every 25 rounds, which gives 40 matrices of
  // each shape; n = 7, for example, gives 2 x 1.
  for (int n = 0; n < 1000; ++n) {
    for (int& entry : matrices.emplace_back(n % 5, n / 5 % 5).elements) {
      // Entries that are skipped keep the value from the constructor. The others lie in -4..4, and
      // from n = 500 on they are doubled, so those matrices have no Smith diagonal entry equal to
      // 1.
      if (random() % 3 != 0) entry = (static_cast<int>(random() % 9) - 4) * (1 + n / 500);
    }
  }
  return matrices;
}

// True if each column of rightSides is an integer combination of the columns of A, and so also
// true when there are no columns. A solution that is found gets multiplied out as well; a mismatch
// fails the test but does not change the answer.
bool solvable(const IntMatrix& A, const IntMatrix& rightSides) {
  for (int j = 1; j <= rightSides.cols; ++j) {
    IntVector x;
    if (!A.solveInIntegers(rightSides.column(j), x)) return false;
    // The identity matrix leaves the column's values alone and makes both sides the result of a
    // matrix times vector product.
    EXPECT_EQ(A * x, IntMatrix(A.rows) * rightSides.column(j));
  }
  return true;
}

TEST(Matrix, ElementaryOperationsAndProducts) {
  IntMatrix A = matrix({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(A * matrix({{1, 0}, {0, -1}, {2, 1}}), matrix({{7, 1}, {16, 1}}));
  EXPECT_EQ(IntMatrix(3, 0) * IntMatrix(0, 2), IntMatrix(3, 2));
  // The changed row is named first here, but the changed column is named second in the next call.
  // Row 2 becomes (4,5,6) - 4 * (1,2,3) = (0,-3,-6), and then column 3 becomes (3 + 2 * 1, -6 + 2
  // * 0) = (5,-6).
  A.addRowMultiple(2, 1, -4);
  A.addColumnMultiple(1, 3, 2);
  EXPECT_EQ(A, matrix({{1, 2, 5}, {0, -3, -6}}));
  // The bounds are first row, last row, first column, last column, all inclusive. A first column
  // one past the last, as in 4 to 3 below, is a valid empty range.
  EXPECT_EQ(IntMatrix(Submatrix{&A, 2, 2, 2, 3}), matrix({{-3, -6}}));
  EXPECT_EQ(IntMatrix(Submatrix{&A, 1, 2, 4, 3}), IntMatrix(2, 0));
}

TEST(Matrix, LeastNonzeroEntryIsTheFirstOfItsMagnitude) {
  const IntMatrix A = matrix({{1, 0, 3}, {0, -3, 5}});
  int value = 0, row = 0, col = 0;
  // The view holds (0,3) and (-3,5). The entries 3 and -3 tie, and the earlier row wins; its
  // position (1,2) counts within the view, although it is column 3 of A.
  Submatrix{&A, 1, 2, 2, 3}.minNonZero(value, row, col);
  EXPECT_EQ(std::tuple(value, row, col), std::tuple(3, 1, 2));
}

TEST(Matrix, SmithFormByCertificate) {
  for (const IntMatrix& A : randomMatrices()) {
    IntMatrix B = A, Q, Qinv, R, Rinv;
    int s = -1, t = -1;
    B.smithForm(Q, Qinv, R, Rinv, s, t);
    ASSERT_EQ(Q * B * Rinv, A);
    ASSERT_EQ(Q * Qinv, IntMatrix(A.rows));
    ASSERT_EQ(R * Rinv, IntMatrix(A.cols));
    // Each diagonal entry is set to zero once it has passed, so the comparison after the loop
    // rules out both entries off the diagonal and nonzero ones beyond t. The count s must cover
    // exactly the entries equal to 1.
    for (int k = 1, previous = 1; k <= t; ++k) {
      ASSERT_TRUE(B(k, k) > 0 && B(k, k) % previous == 0);
      ASSERT_EQ(B(k, k) == 1, k <= s);
      previous = std::exchange(B(k, k), 0);
    }
    ASSERT_EQ(B, IntMatrix(A.rows, A.cols));
  }
}

TEST(Matrix, KernelAndImageByCertificate) {
  for (const IntMatrix& A : randomMatrices()) {
    IntMatrix kernel, image;
    IntMatrix(A).kernelImageBases(kernel, image);
    ASSERT_EQ(kernel.cols + image.cols, A.cols);
    ASSERT_EQ(A * kernel, IntMatrix(A.rows, kernel.cols));
    // Solving in both directions shows that the two sets of columns generate the same integer
    // lattice, which is stronger than spanning the same rational space.
    ASSERT_TRUE(solvable(A, image) && solvable(image, A));

    // The image basis is independent, and the kernel basis misses no integer point of its span.
    IntMatrix Q, Qinv, R, Rinv;
    int s = 0, t = 0;
    image.smithForm(Q, Qinv, R, Rinv, s, t);
    ASSERT_EQ(t, image.cols);
    kernel.smithForm(Q, Qinv, R, Rinv, s, t);
    // All diagonal entries must be 1. A basis of the single column (2,2) would give the entry 2
    // and s = 0, because it misses the point (1,1).
    ASSERT_EQ(s, kernel.cols);
  }
  // 2x = 3 has a rational solution but no integer one; the system below has no solution of either
  // kind.
  EXPECT_FALSE(solvable(matrix({{2}}), matrix({{3}})));
  EXPECT_FALSE(solvable(matrix({{1}, {1}}), matrix({{1}, {2}})));
}

TEST(Matrix, QuotientGroup) {
  const IntMatrix W = matrix({{1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {0, 0, 1}});
  // The relations are twice the first and three times the second column of W, so the quotient is
  // Z/2 + Z/3 + Z, which is Z/6 + Z: one torsion coefficient, 6, and two generators.
  const IntMatrix V = W * matrix({{2, 0}, {0, 3}, {0, 0}});
  IntMatrix generators;
  IntVector torsion;
  W.quotientGroup(V, generators, torsion);
  EXPECT_EQ(torsion, IntVector{6});
  ASSERT_EQ(generators.cols, 2);
  for (int multiple = 1; multiple <= 6; ++multiple) {
    // The factor (multiple, 0) picks the generator listed first, which has to be the torsion one.
    // Its multiples enter V at 6 and not before, so its order is exactly 6.
    EXPECT_EQ(solvable(V, generators * matrix({{multiple}, {0}})), multiple == 6);
  }

  // 4, 6 and 8 generate the multiples of their greatest common divisor 2, which leaves Z/2.
  matrix({{1}}).quotientGroup(matrix({{4, 6, 8}}), generators, torsion);
  EXPECT_EQ(torsion, IntVector{2}) << "more relations than generators";
}

TEST(Matrix, Errors) {
  constexpr int most = std::numeric_limits<int>::max();
  const std::string overflow =
      "overflow_error: A coefficient of the computation does not fit in 32 bits";
  IntMatrix a, b, c, d;
  IntVector v;
  int s = 0, t = 0;
  // The size case asks for 65536 * 32768 = 2^31 entries, one above the limit. The Smith form of
  // -2^31 would need the positive entry 2^31, which is also one too large for an int.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { IntMatrix(2, 3).setToIdentity(); },
       "range_error: Matrix<Scalar,rows,cols>::setToIdentity: rows!=cols"},
      {[] { return IntMatrix(2) * IntMatrix(3); },
       "range_error: operator matrix*matrix: incompatible matrix dimensions"},
      {[] { return IntMatrix(2) * IntVector(3); },
       "range_error: operator matrix*vector: incompatible dimensions"},
      {[] { solvable(IntMatrix(2), IntMatrix(3)); },
       "range_error: operator Matrix*ColumnVector: incompatible matrix dimensions"},
      {[] { IntMatrix(65536, 32768); },
       "runtime_error: A matrix of 65536 x 32768 is too large: the limit is 2147483647 entries"},
      {[&] { matrix({{2}}).quotientGroup(matrix({{3}}), a, v); },
       "runtime_error: Matrix<Scalar,rows,cols>::quotientGroup: "
       "the subgroup is not contained in the group"},
      {[] {
         matrix({{most}, {1}}).addRowMultiple(1, 2, 1);
       },
       overflow},
      {[] { matrix({{65536}}).multiplyColumn(1, 32768); }, overflow},
      {[&] { matrix({{-most - 1}}).smithForm(a, b, c, d, s, t); }, overflow},
      {[&] {
         // Clearing -2^31 with the pivot -1 takes the quotient 2^31, which does not fit.
         matrix({{-1, -most - 1}}).partColumnReduce(a, b, 1, 1);
       },
       overflow},
      {[&] {
         // 65537 and 65539 are coprime, so the second diagonal entry would be their product,
         // 4295229443.
         matrix({{65537, 0}, {0, 65539}}).smithForm(a, b, c, d, s, t);
       },
       overflow},
  };
  for (const auto& [action, expected] : cases) EXPECT_EQ(thrownBy(action), expected);
}

}  // namespace
}  // namespace velmora
