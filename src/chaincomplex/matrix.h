// Dense integer matrices. Rows and columns are numbered from 1.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace velmora {

using IntVector = std::vector<int>;

/// A view of evenly spaced entries: a row or a column of a matrix, or a whole vector.
template <class Entry>
struct Line {
  Entry* data;
  int stride;
  int length;

  Entry& operator()(int i) const { return data[std::ptrdiff_t{i - 1} * stride]; }
};

using ColumnVector = Line<const int>;

struct Submatrix;

/// As a size in the type of a matrix: the size is chosen at run time.
inline constexpr int anySize = 0;

/// Arithmetic on the entries is checked, and throws `overflow_error`. Indices are not.
template <class Scalar, int fixedRows = anySize, int fixedCols = anySize>
class Matrix {
  static_assert(fixedRows == anySize && fixedCols == anySize, "Fixed sizes are not supported");

public:
  IntVector elements;  ///< Row by row.
  int rows = 0;
  int cols = 0;

  // Construction and elementary operations: matrix_operations.ipp.

  Matrix() = default;
  /// All zeros. Throws `runtime_error` if the number of entries does not fit an int.
  Matrix(int rows, int cols);
  /// The n x n identity.
  explicit Matrix(int n);
  explicit Matrix(const Submatrix& block);

  Scalar& operator()(int i, int j) { return elements[indexOf(i, j)]; }
  const Scalar& operator()(int i, int j) const { return elements[indexOf(i, j)]; }
  Line<Scalar> row(int i) { return {elements.data() + (i - 1) * cols, 1, cols}; }
  Line<const Scalar> row(int i) const { return {elements.data() + (i - 1) * cols, 1, cols}; }
  Line<Scalar> column(int j) { return {rows ? &(*this)(1, j) : nullptr, cols, rows}; }
  Line<const Scalar> column(int j) const { return {rows ? &(*this)(1, j) : nullptr, cols, rows}; }
  bool operator==(const Matrix&) const = default;

  void setZero();
  void setToIdentity();
  void swap(Matrix& other) noexcept;

  void exchangeRows(int i, int j);
  void exchangeColumns(int i, int j);
  void multiplyRow(int i, Scalar a);
  void multiplyColumn(int i, Scalar a);
  /// Adds `a` times row j to row i.
  void addRowMultiple(int i, int j, Scalar a);
  /// Adds `a` times column i to column j: the other way round than for rows.
  void addColumnMultiple(int i, int j, Scalar a);

  // The same, recorded in a change of basis and its inverse: Q for the rows, R for the columns.
  // With B for this matrix, they all leave the product Q B R⁻¹ as it was.

  void exchangeRowsTracked(Matrix& Q, Matrix& Qinv, int i, int j);
  /// `a` must be 1 or -1.
  void multiplyRowTracked(Matrix& Q, Matrix& Qinv, int i, Scalar a);
  void addRowMultipleTracked(Matrix& Q, Matrix& Qinv, int i, int j, Scalar q);
  void exchangeColumnsTracked(Matrix& R, Matrix& Rinv, int i, int j);
  void addColumnMultipleTracked(Matrix& R, Matrix& Rinv, int i, int j, Scalar q);

  // Smith normal form: smith_form.ipp.

  /// Makes the matrix diagonal, with `t` positive pivots each of which divides the next. The first
  /// `s` of them are 1. Afterwards Q B R⁻¹ is the matrix as it was.
  void smithForm(Matrix& Q, Matrix& Qinv, Matrix& R, Matrix& Rinv, int& s, int& t);
  /// The same without the changes of basis, which can overflow long before the matrix does.
  void smithForm(int& s, int& t);
  /// Leaves (k, k) alone in its row and column, and a divisor of all that lies beyond it. A known
  /// `divisor` of all the entries from rows and columns k onwards only shortens the searches.
  void partSmithForm(Matrix& Q, Matrix& Qinv, Matrix& R, Matrix& Rinv, int k, Scalar divisor = 1);
  /// Brings the nonzero entry of least magnitude from rows and columns k onwards to (k, k).
  void moveMinNonZero(Matrix& Q, Matrix& Qinv, Matrix& R, Matrix& Rinv, int k, Scalar divisor = 1);
  /// Replaces the entries below (k, l) by their remainders modulo it.
  void partRowReduce(Matrix& Q, Matrix& Qinv, int k, int l);
  /// Replaces the entries to the right of (k, l) by their remainders modulo it.
  void partColumnReduce(Matrix& R, Matrix& Rinv, int k, int l);
  /// Whether (k, k) divides all that lies beyond it. If not, (i, j) is the first entry that it does
  /// not divide, and `q` the truncated quotient.
  bool divisibleByPivot(int k, int& i, int& j, Scalar& q) const;

  // Kernels, images and quotients: linear_algebra.ipp.

  /// Multiplies the matrix by R so that its first `k` columns are in echelon form and the rest 0.
  void toColumnEchelon(Matrix& R, Matrix& Rinv, int& k);
  /// Clears row k to the right of column l.
  void columnReduce(Matrix& R, Matrix& Rinv, int k, int l);
  /// Brings the nonzero entry of least magnitude in row k, from column l onwards, to column l.
  void columnPrepare(Matrix& R, Matrix& Rinv, int k, int l);
  /// Bases of the kernel and the image, as columns. Leaves the matrix in column echelon form.
  void kernelImageBases(Matrix& kernel, Matrix& image);
  /// Whether B x = b has a solution in integers; if so, `x` is one.
  bool solveInIntegers(const ColumnVector& b, IntVector& x) const;
  /// The group with this matrix's columns as its basis, modulo the subgroup that the columns of `V`
  /// span. The first columns of `generators` have the orders listed in `torsion`, and the others
  /// are free. If the columns of `V` are dependent, `torsion` can end in zeros, for no finite
  /// order. Throws `runtime_error` if a column of `V` is not in the group.
  void quotientGroup(const Matrix& V, Matrix& generators, IntVector& torsion) const;

private:
  void diagonalize(Matrix& Q, Matrix& Qinv, Matrix& R, Matrix& Rinv, int& s, int& t);

  int indexOf(int i, int j) const {
    assert(i >= 1 && i <= rows && j >= 1 && j <= cols);
    return (i - 1) * cols + (j - 1);
  }
};

using IntMatrix = Matrix<int>;

/// A view of a block of a matrix, both ends included. It is empty if an end lies before its start.
struct Submatrix {
  const IntMatrix* matrix;
  int rowStart;
  int rowEnd;
  int colStart;
  int colEnd;

  bool isNonZero() const;
  /// The least nonzero magnitude, and where it first occurs, counted from the block's own corner.
  /// A block of zeros gives 0 and its last entry. `divisor` must divide every entry, so that the
  /// search can stop at one of that magnitude.
  void minNonZero(int& value, int& row, int& col, int divisor = 1) const;
};

// The products throw `range_error` if the shapes do not fit.
IntMatrix operator*(const IntMatrix& A, const IntMatrix& B);
IntVector operator*(const IntMatrix& A, const IntVector& v);
IntVector operator*(const IntMatrix& A, const ColumnVector& c);

}  // namespace velmora
