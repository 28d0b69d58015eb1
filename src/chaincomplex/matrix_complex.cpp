#include "chaincomplex/matrix_complex.h"

namespace velmora {
namespace {

ChainGroupIndex indexGenerators(const ChainTable& table) {
  ChainGroupIndex group;
  group.idOfIndex = table.ids();
  for (const int id : group.idOfIndex) group.indexOfId.emplace(id, group.count++);
  return group;
}

BoundaryMatrix toMatrix(const ChainTable& boundaries, const ChainGroupIndex& domain,
                        const ChainGroupIndex& codomain) {
  BoundaryMatrix map{&domain, &codomain, IntMatrix(codomain.count, domain.count)};
  for (const auto& [id, column] : domain.indexOfId) {
    for (const Term& face : boundaries[id]) {
      const auto row = codomain.indexOfId.find(face.id);
      if (row != codomain.indexOfId.end()) {
        map.matrix(row->second + 1, column + 1) = face.coefficient;
      }
    }
  }
  return map;
}

/// Bases of the cycles and of the boundaries in every dimension.
std::vector<QuotientGroupData> findCyclesAndBoundaries(const MatrixChainComplex& complex) {
  std::vector<QuotientGroupData> quotients(complex.groups.size());
  if (quotients.empty()) return quotients;

  quotients.back().boundaries.basis = IntMatrix(complex.groups.back().count, 0);
  for (int d = complex.topDim; d >= 1; --d) {
    IntMatrix boundaryMap = complex.boundaryMatrices[d].matrix;
    boundaryMap.kernelImageBases(quotients[d].cycles.basis, quotients[d - 1].boundaries.basis);
  }
  quotients.front().cycles.basis = IntMatrix(complex.groups.front().count);

  for (int d = 0; d <= complex.topDim; ++d) {
    QuotientGroupData& quotient = quotients[d];
    quotient.group = quotient.cycles.group = quotient.boundaries.group = &complex.groups[d];
  }
  return quotients;
}

}  // namespace

MatrixChainComplex::MatrixChainComplex(const ReducibleFreeChainComplex& complex)
    : topDim(complex.topDim()), boundaryMatrices(topDim + 1) {
  for (const ChainTable& table : complex.boundaries) groups.push_back(indexGenerators(table));
  for (int d = topDim; d >= 1; --d) {
    boundaryMatrices[d] = toMatrix(complex.boundaries[d], groups[d], groups[d - 1]);
  }
}

int MatrixChainComplex::generatorCount() const {
  int total = 0;
  for (const ChainGroupIndex& group : groups) total += group.count;
  return total;
}

CRef<HomologyResult> homologyBySmith(CRef<MatrixChainComplex> complex) {
  auto homology = makeCRef<HomologyResult>();
  for (QuotientGroupData& quotient : findCyclesAndBoundaries(complex())) {
    const IntMatrix& cycles = quotient.cycles.basis;
    const IntMatrix& boundaries = quotient.boundaries.basis;
    cycles.quotientGroup(boundaries, quotient.generators, quotient.torsion);
    quotient.betti = cycles.cols - boundaries.cols;
    homology().emplace_back(quotient.betti, quotient.torsion);
  }
  return homology;
}

}  // namespace velmora
