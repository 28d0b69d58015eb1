// A chain complex as dense matrices, and its homology by Smith diagonalization.
#pragma once

#include <map>
#include <vector>

#include "chaincomplex/homology_result.h"
#include "chaincomplex/matrix.h"
#include "chaincomplex/reducible_complex.h"
#include "foundations/cref.h"

namespace velmora {

/// The generators of one dimension, indexed from 0 without gaps in the order of their ids.
struct ChainGroupIndex {
  std::map<int, int> indexOfId;
  std::vector<int> idOfIndex;
  int count = 0;
};

/// The boundary map of one dimension. Column c + 1 is the boundary of the generator with index c.
struct BoundaryMatrix {
  const ChainGroupIndex* domain = nullptr;
  const ChainGroupIndex* codomain = nullptr;
  IntMatrix matrix;
};

class MatrixChainComplex {
public:
  int topDim;
  std::vector<ChainGroupIndex> groups;           ///< By dimension.
  std::vector<BoundaryMatrix> boundaryMatrices;  ///< By dimension; that of dimension 0 is blank.

  explicit MatrixChainComplex(const ReducibleFreeChainComplex& complex);

  // The matrices of a copy would point into the groups of the original.
  MatrixChainComplex(const MatrixChainComplex&) = delete;
  MatrixChainComplex& operator=(const MatrixChainComplex&) = delete;

  int generatorCount() const;
};

/// The subgroup of a chain group that the columns of `basis` span.
struct GroupBasis {
  const ChainGroupIndex* group = nullptr;
  IntMatrix basis;
};

/// The homology of one dimension: its cycles modulo its boundaries.
struct QuotientGroupData {
  const ChainGroupIndex* group = nullptr;
  GroupBasis cycles;
  GroupBasis boundaries;
  IntMatrix generators;
  IntVector torsion;
  int betti = 0;
};

/// The homology of every dimension with its generators, whose coefficients can overflow even where
/// the groups are small.
std::vector<QuotientGroupData> quotientGroupsOf(const MatrixChainComplex& complex);

/// One group for each dimension of the complex. Each torsion coefficient divides the next.
CRef<HomologyResult> homologyBySmith(CRef<MatrixChainComplex> complex);

}  // namespace velmora
