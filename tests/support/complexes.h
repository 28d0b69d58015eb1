// Chain complexes for tests.
#pragma once

#include "chaincomplex/matrix_complex.h"
#include "chaincomplex/reducible_complex.h"
#include "support/sets.h"

namespace velmora {

using Terms = std::vector<Term>;

inline CRef<ReducibleFreeChainComplex> complexOf(const CodeSet& cells) {
  std::set<ElementaryCell> ordered;
  for (const Codes& cell : cells) ordered.emplace(cell.data(), static_cast<int>(cell.size()));
  return makeCRef<ReducibleFreeChainComplex>(ordered);
}

/// A complex of dimensions 0 and 1: `faces` generators, and one more for each of the boundaries.
inline CRef<ReducibleFreeChainComplex> complexOf(int faces, const std::vector<Terms>& boundaries) {
  MatrixChainComplex matrices(complexOf({{0}})());
  matrices.groups[0].count = faces;
  matrices.groups[1].count = static_cast<int>(boundaries.size());
  IntMatrix& matrix = matrices.boundaryMatrices[1].matrix;
  matrix = IntMatrix(faces, matrices.groups[1].count);
  for (int j = 0; j < matrix.cols; ++j) {
    for (const Term& face : boundaries[j]) matrix(face.id + 1, j + 1) = face.coefficient;
  }
  return makeCRef<ReducibleFreeChainComplex>(matrices);
}

}  // namespace velmora
