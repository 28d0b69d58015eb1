/*
 * Turns a sparse complex into dense boundary matrices and reads the homology off them. The first
 * route brings a copy of each boundary map to Smith form and takes ranks and torsion from its
 * diagonal. If that overflows, a second route finds bases of the cycles and boundaries and forms
 * their quotients, which also yields generators. Both leave the stored matrices as they were
 * built.
 */
#include "chaincomplex/matrix_complex.h"

#include <stdexcept>

namespace velmora {
namespace {

ChainGroupIndex indexGenerators(const ChainTable& table) {
  ChainGroupIndex group;
  group.idOfIndex = table.ids();
  // Ids can have gaps once pairs have been reduced: ids 2, 5 and 9 get the indices 0, 1 and 2.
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
        // Indices start from 0 but matrix rows and columns from 1. A face with no index in the
        // codomain is skipped.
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

  // Nothing lies above the top dimension to bound anything, so this basis has no columns, but
  // still one row per generator.
  quotients.back().boundaries.basis = IntMatrix(complex.groups.back().count, 0);
  for (int d = complex.topDim; d >= 1; --d) {
    IntMatrix boundaryMap = complex.boundaryMatrices[d].matrix;
    // One pass over the map of dimension d gives the cycles of d and the boundaries of d - 1. That
    // leaves the two ends, which are set outside the loop.
    boundaryMap.kernelImageBases(quotients[d].cycles.basis, quotients[d - 1].boundaries.basis);
  }
  // Every chain of dimension 0 is a cycle, hence the identity.
  quotients.front().cycles.basis = IntMatrix(complex.groups.front().count);

  for (int d = 0; d <= complex.topDim; ++d) {
    QuotientGroupData& quotient = quotients[d];
    quotient.group = quotient.cycles.group = quotient.boundaries.group = &complex.groups[d];
  }
  return quotients;
}

/// The cycles are a direct summand of the chains, so the boundaries have the same Smith form in
/// either group, and no basis of the cycles is needed.
HomologyResult homologyFromBoundaryMaps(const MatrixChainComplex& complex) {
  HomologyResult homology;
  for (const ChainGroupIndex& group : complex.groups) homology.emplace_back(group.count);

  for (int d = 1; d <= complex.topDim; ++d) {
    IntMatrix boundaryMap = complex.boundaryMatrices[d].matrix;
    int units = 0, rank = 0;
    boundaryMap.smithForm(units, rank);
    homology[d].betti -= rank;
    homology[d - 1].betti -= rank;
    // The rank is lost on both sides: in d as chains that are not cycles, in d - 1 as boundaries.
    // Pivots of 1 add no torsion. A diagonal of 1, 1, 2 has 2 units and rank 3, so both Betti
    // numbers drop by 3 and dimension d - 1 gains Z/2.
    for (int k = units + 1; k <= rank; ++k) homology[d - 1].torsion.push_back(boundaryMap(k, k));
  }
  return homology;
}

}  // namespace

MatrixChainComplex::MatrixChainComplex(const ReducibleFreeChainComplex& complex)
    : topDim(complex.topDim()), boundaryMatrices(topDim + 1) {
  // All groups must be in place before the first map is built, since the maps keep pointers to
  // them and a growing vector can move its elements.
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

std::vector<QuotientGroupData> quotientGroupsOf(const MatrixChainComplex& complex) {
  std::vector<QuotientGroupData> quotients = findCyclesAndBoundaries(complex);
  for (QuotientGroupData& quotient : quotients) {
    const IntMatrix& cycles = quotient.cycles.basis;
    const IntMatrix& boundaries = quotient.boundaries.basis;
    cycles.quotientGroup(boundaries, quotient.generators, quotient.torsion);
    // The columns of both bases are independent, so their difference is the free rank, whatever
    // the torsion: 3 cycles and 2 boundaries leave 1.
    quotient.betti = cycles.cols - boundaries.cols;
  }
  return quotients;
}

CRef<HomologyResult> homologyBySmith(CRef<MatrixChainComplex> complex) {
  auto homology = makeCRef<HomologyResult>();
  try {
    // The assignment happens only on success, so after an overflow the list is still empty for the
    // fallback to fill. An overflow in the fallback itself reaches the caller.
    homology() = homologyFromBoundaryMaps(complex());
  } catch (const std::overflow_error&) {
    // The way through the bases meets other numbers, and now and then it is those that fit.
    for (const QuotientGroupData& quotient : quotientGroupsOf(complex())) {
      homology().emplace_back(quotient.betti, quotient.torsion);
    }
  }
  return homology;
}

}  // namespace velmora
