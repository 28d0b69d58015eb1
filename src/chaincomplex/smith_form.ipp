// The Smith normal form, by Euclid's algorithm on rows and columns.
#include "chaincomplex/checked_arithmetic.h"
#include "chaincomplex/matrix.h"

namespace velmora {

bool Submatrix::isNonZero() const {
  for (int i = rowStart; i <= rowEnd; ++i) {
    for (int j = colStart; j <= colEnd; ++j) {
      if ((*matrix)(i, j) != 0) return true;
    }
  }
  return false;
}

void Submatrix::minNonZero(int& value, int& row, int& col, int divisor) const {
  value = 0;
  row = rowEnd - rowStart + 1;
  col = colEnd - colStart + 1;
  for (int i = rowStart; i <= rowEnd && value != divisor; ++i) {
    for (int j = colStart; j <= colEnd; ++j) {
      const int entry = (*matrix)(i, j);
      if (entry == 0 || (value != 0 && checked::abs(entry) >= value)) continue;
      value = checked::abs(entry);
      row = i - rowStart + 1;
      col = j - colStart + 1;
    }
  }
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::smithForm(Matrix& Q, Matrix& Qinv, Matrix& R,
                                                     Matrix& Rinv, int& s, int& t) {
  Q = Qinv = Matrix(rows);
  R = Rinv = Matrix(cols);
  diagonalize(Q, Qinv, R, Rinv, s, t);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::smithForm(int& s, int& t) {
  // Operations are recorded in the columns of Q and R and in the rows of their inverses. Here all
  // of those have length 0.
  Matrix Q(0, rows), Qinv(rows, 0), R(0, cols), Rinv(cols, 0);
  diagonalize(Q, Qinv, R, Rinv, s, t);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::diagonalize(Matrix& Q, Matrix& Qinv, Matrix& R,
                                                       Matrix& Rinv, int& s, int& t) {
  s = t = 0;
  while (Submatrix{this, t + 1, rows, t + 1, cols}.isNonZero()) {
    const Scalar previousPivot = t == 0 ? 1 : (*this)(t, t);  // It divides all that remains.
    partSmithForm(Q, Qinv, R, Rinv, ++t, previousPivot);
    if ((*this)(t, t) < 0) multiplyRowTracked(Q, Qinv, t, -1);
    if ((*this)(t, t) == 1) ++s;
  }
}

// Every round that does not finish leaves a remainder smaller than the pivot, so the rounds end.
template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::partSmithForm(Matrix& Q, Matrix& Qinv, Matrix& R,
                                                         Matrix& Rinv, int k, Scalar divisor) {
  while (true) {
    moveMinNonZero(Q, Qinv, R, Rinv, k, divisor);
    partRowReduce(Q, Qinv, k, k);
    if (Submatrix{this, k + 1, rows, k, k}.isNonZero()) continue;
    partColumnReduce(R, Rinv, k, k);
    if (Submatrix{this, k, k, k + 1, cols}.isNonZero()) continue;

    int i = 0, j = 0;
    Scalar q = 0;
    if (checked::abs((*this)(k, k)) == divisor || divisibleByPivot(k, i, j, q)) return;
    addRowMultipleTracked(Q, Qinv, i, k, 1);
    addColumnMultipleTracked(R, Rinv, k, j, checked::negation(q));
  }
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::moveMinNonZero(Matrix& Q, Matrix& Qinv, Matrix& R,
                                                          Matrix& Rinv, int k, Scalar divisor) {
  int value = 0, i = 0, j = 0;
  Submatrix{this, k, rows, k, cols}.minNonZero(value, i, j, divisor);
  exchangeRowsTracked(Q, Qinv, k, k + i - 1);
  exchangeColumnsTracked(R, Rinv, k, k + j - 1);
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::partRowReduce(Matrix& Q, Matrix& Qinv, int k, int l) {
  for (int i = k + 1; i <= rows; ++i) {
    const Scalar q = checked::quotient((*this)(i, l), (*this)(k, l));
    addRowMultipleTracked(Q, Qinv, i, k, checked::negation(q));
  }
}

template <class Scalar, int fixedRows, int fixedCols>
void Matrix<Scalar, fixedRows, fixedCols>::partColumnReduce(Matrix& R, Matrix& Rinv, int k, int l) {
  for (int j = l + 1; j <= cols; ++j) {
    const Scalar q = checked::quotient((*this)(k, j), (*this)(k, l));
    addColumnMultipleTracked(R, Rinv, l, j, checked::negation(q));
  }
}

template <class Scalar, int fixedRows, int fixedCols>
bool Matrix<Scalar, fixedRows, fixedCols>::divisibleByPivot(int k, int& i, int& j,
                                                            Scalar& q) const {
  const Scalar pivot = (*this)(k, k);
  if (pivot == 1 || pivot == -1) return true;
  for (int r = k + 1; r <= rows; ++r) {
    for (int c = k + 1; c <= cols; ++c) {
      const Scalar entry = (*this)(r, c);
      if (entry == 0 || entry % pivot == 0) continue;
      i = r;
      j = c;
      q = checked::quotient(entry, pivot);
      return false;
    }
  }
  return true;
}

}  // namespace velmora
