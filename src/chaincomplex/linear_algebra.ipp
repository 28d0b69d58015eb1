// Kernels and images, linear systems and quotient groups over the integers.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "chaincomplex/matrix.h"

namespace velmora {
namespace {

/// A matrix written as Q D R⁻¹, with D in Smith normal form.
struct SmithDecomposition {
  IntMatrix D, Q, Qinv, R, Rinv;
  int units = 0;
  int rank = 0;

  explicit SmithDecomposition(IntMatrix matrix) : D(std::move(matrix)) {
    D.smithForm(Q, Qinv, R, Rinv, units, rank);
  }

  /// Q D R⁻¹ x = b is the diagonal system D y = Q⁻¹ b, with x = R y.
  bool solve(const ColumnVector& b, IntVector& x) const {
    const IntVector c = Qinv * b;
    x.assign(D.cols, 0);
    for (int j = 1; j <= rank; ++j) {
      if (c[j - 1] % D(j, j) != 0) return false;
      x[j - 1] = c[j - 1] / D(j, j);  // The pivot is positive, so this cannot overflow.
    }
    if (std::any_of(c.begin() + rank, c.end(), [](int entry) { return entry != 0; })) return false;
    x = R * x;
    return true;
  }
};

/// The columns of `vectors`, written in the basis that the columns of `basis` form.
IntMatrix inBasis(const IntMatrix& basis, const IntMatrix& vectors) {
  IntMatrix coordinates(basis.cols, vectors.cols);
  if (vectors.cols == 0) return coordinates;

  const SmithDecomposition system(basis);
  IntVector x;
  for (int j = 1; j <= vectors.cols; ++j) {
    if (!system.solve(vectors.column(j), x)) {
      throw std::runtime_error(
          "Matrix<Scalar,rows,cols>::quotientGroup: the subgroup is not contained in the group");
    }
    for (int i = 1; i <= basis.cols; ++i) coordinates(i, j) = x[i - 1];
  }
  return coordinates;
}

}  // namespace

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::toColumnEchelon(Matrix& R, Matrix& Rinv, int& k) {
  R.setToIdentity();
  Rinv.setToIdentity();
  k = 0;
  for (int i = 1; i <= rows; ++i) {
    if (Submatrix{this, i, i, k + 1, cols}.isNonZero()) columnReduce(R, Rinv, i, ++k);
  }
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::columnReduce(Matrix& R, Matrix& Rinv, int k, int l) {
  while (Submatrix{this, k, k, l + 1, cols}.isNonZero()) {
    columnPrepare(R, Rinv, k, l);
    partColumnReduce(R, Rinv, k, l);
  }
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::columnPrepare(Matrix& R, Matrix& Rinv, int k, int l) {
  int value = 0, i = 0, j = 0;
  Submatrix{this, k, k, l, cols}.minNonZero(value, i, j);
  exchangeColumnsTracked(R, Rinv, l, l + j - 1);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::kernelImageBases(Matrix& kernel, Matrix& image) {
  Matrix R(cols), Rinv(cols);
  int rank = 0;
  toColumnEchelon(R, Rinv, rank);
  kernel = Matrix(Submatrix{&R, 1, cols, rank + 1, cols});
  image = Matrix(Submatrix{this, 1, rows, 1, rank});
}

template <class Scalar, int fixedRows, int fixedCols>
bool Matrix<Scalar, fixedRows, fixedCols>::solveInIntegers(const ColumnVector& b,
                                                           IntVector& x) const {
  return SmithDecomposition(*this).solve(b, x);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::quotientGroup(const Matrix& V, Matrix& generators,
                                                         IntVector& torsion) const {
  // In this new basis the subgroup is spanned by pivot j times basis vector j, for every j.
  const SmithDecomposition relations(inBasis(*this, V));
  const Matrix basis = *this * relations.Q;

  generators = Matrix(Submatrix{&basis, 1, rows, relations.units + 1, cols});
  torsion.clear();
  for (int j = relations.units + 1; j <= std::min(cols, V.cols); ++j) {
    torsion.push_back(relations.D(j, j));
  }
}

}  // namespace velmora
