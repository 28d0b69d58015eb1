// Construction, elementary row and column operations, and products.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "chaincomplex/checked_arithmetic.h"
#include "chaincomplex/matrix.h"
#include "foundations/message.h"

namespace velmora {
namespace {

int checkedEntryCount(int rows, int cols) {
  assert(rows >= 0 && cols >= 0);
  constexpr int limit = std::numeric_limits<int>::max();
  if (std::int64_t{rows} * cols > limit) {
    throw std::runtime_error(compose("A matrix of ", rows, " x ", cols,
                                     " is too large: the limit is ", limit, " entries"));
  }
  return rows * cols;
}

void exchangeLines(Line<int> a, Line<int> b) {
  if (a.data == b.data) return;
  for (int i = 1; i <= a.length; ++i) std::swap(a(i), b(i));
}

void multiplyLine(Line<int> line, int factor) {
  for (int i = 1; i <= line.length; ++i) line(i) = checked::product(factor, line(i));
}

template <class Entry>
void addLineMultiple(Line<int> target, Line<Entry> source, int factor) {
  if (factor == 0) return;
  for (int i = 1; i <= target.length; ++i) {
    target(i) = checked::sum(target(i), checked::product(factor, source(i)));
  }
}

}  // namespace

template <class Scalar, int fixedRows, int fixedCols>
Matrix<Scalar, fixedRows, fixedCols>::Matrix(int rows, int cols)
    : elements(checkedEntryCount(rows, cols)), rows(rows), cols(cols) {}

template <class Scalar, int fixedRows, int fixedCols>
Matrix<Scalar, fixedRows, fixedCols>::Matrix(int n) : Matrix(n, n) {
  setToIdentity();
}

template <class Scalar, int fixedRows, int fixedCols>
Matrix<Scalar, fixedRows, fixedCols>::Matrix(const Submatrix& block)
    : Matrix(std::max(0, block.rowEnd - block.rowStart + 1),
             std::max(0, block.colEnd - block.colStart + 1)) {
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= cols; ++j) {
      (*this)(i, j) = (*block.matrix)(block.rowStart + i - 1, block.colStart + j - 1);
    }
  }
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::setZero() {
  std::ranges::fill(elements, 0);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::setToIdentity() {
  if (rows != cols) throw std::range_error("Matrix<Scalar,rows,cols>::setToIdentity: rows!=cols");
  setZero();
  for (int i = 1; i <= rows; ++i) (*this)(i, i) = 1;
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::swap(Matrix& other) noexcept {
  std::swap(*this, other);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::exchangeRows(int i, int j) {
  exchangeLines(row(i), row(j));
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::exchangeColumns(int i, int j) {
  exchangeLines(column(i), column(j));
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::multiplyRow(int i, Scalar a) {
  multiplyLine(row(i), a);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::multiplyColumn(int i, Scalar a) {
  multiplyLine(column(i), a);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::addRowMultiple(int i, int j, Scalar a) {
  addLineMultiple(row(i), row(j), a);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::addColumnMultiple(int i, int j, Scalar a) {
  addLineMultiple(column(j), column(i), a);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::exchangeRowsTracked(Matrix& Q, Matrix& Qinv, int i,
                                                               int j) {
  exchangeRows(i, j);
  Q.exchangeColumns(i, j);
  Qinv.exchangeRows(i, j);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::multiplyRowTracked(Matrix& Q, Matrix& Qinv, int i,
                                                              Scalar a) {
  multiplyRow(i, a);
  Q.multiplyColumn(i, a);
  Qinv.multiplyRow(i, a);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::addRowMultipleTracked(Matrix& Q, Matrix& Qinv, int i,
                                                                 int j, Scalar q) {
  addRowMultiple(i, j, q);
  Q.addColumnMultiple(i, j, checked::negation(q));
  Qinv.addRowMultiple(i, j, q);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::exchangeColumnsTracked(Matrix& R, Matrix& Rinv, int i,
                                                                  int j) {
  exchangeColumns(i, j);
  R.exchangeColumns(i, j);
  Rinv.exchangeRows(i, j);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::addColumnMultipleTracked(Matrix& R, Matrix& Rinv, int i,
                                                                    int j, Scalar q) {
  addColumnMultiple(i, j, q);
  R.addColumnMultiple(i, j, q);
  Rinv.addRowMultiple(i, j, checked::negation(q));
}

// The products add up whole rows or columns, so that a zero factor costs nothing.

IntMatrix operator*(const IntMatrix& A, const IntMatrix& B) {
  if (B.rows != A.cols) {
    throw std::range_error("operator matrix*matrix: incompatible matrix dimensions");
  }
  IntMatrix product(A.rows, B.cols);
  for (int i = 1; i <= A.rows; ++i) {
    for (int k = 1; k <= A.cols; ++k) addLineMultiple(product.row(i), B.row(k), A(i, k));
  }
  return product;
}

IntVector operator*(const IntMatrix& A, const IntVector& v) {
  if (std::ssize(v) != A.cols) {
    throw std::range_error("operator matrix*vector: incompatible dimensions");
  }
  return A * ColumnVector{v.data(), 1, A.cols};
}

IntVector operator*(const IntMatrix& A, const ColumnVector& c) {
  if (c.length != A.cols) {
    throw std::range_error("operator Matrix*ColumnVector: incompatible matrix dimensions");
  }
  IntVector product(A.rows);
  for (int k = 1; k <= A.cols; ++k) addLineMultiple({product.data(), 1, A.rows}, A.column(k), c(k));
  return product;
}

}  // namespace velmora
