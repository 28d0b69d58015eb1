// Algebraic reductions: Gaussian elimination on the boundary map, with a pivot of +1 or -1.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <queue>

#include "chaincomplex/checked_arithmetic.h"
#include "chaincomplex/reducible_complex.h"
#include "foundations/message.h"

namespace velmora {
namespace {

/// The scan order is the quickest while pairs are cheap. A `measure` above this shows that the
/// complex has begun to fill in, and scanning on would make its chains and coefficients explode.
constexpr int scanOrderMeasureLimit = 1000;

SparseChain scaled(int factor, const SparseChain& chain) {
  SparseChain result;
  result.addMultiple(factor, chain);
  return result;
}

/// One member of a pair occurs in the chains of `holders`. Cancels it there with multiples of
/// `partnerChain`, the chain of the other member, in which it has the coefficient `unit`.
void eliminate(ChainTable& table, const SparseChain& holders, int partner,
               const SparseChain& partnerChain, int unit) {
  for (const Term& holder : holders) {
    if (holder.id == partner) continue;
    table[holder.id].addMultiple(checked::product(-unit, holder.coefficient), partnerChain);
  }
}

}  // namespace

void ReducibleFreeChainComplex::reducePair(int d, int coface, Term face) {
  assert(face.isUnit() && boundaries[d][coface].coefficientOf(face.id) == face.coefficient);
  const int unit = face.coefficient;
  const SparseChain cofaceBoundary = boundaries[d].extract(coface);
  const SparseChain faceCoboundary = coboundaries[d - 1].extract(face.id);
  if (keepHistory) {
    history.push_back(
        {d, coface, face.id, scaled(unit, cofaceBoundary), scaled(unit, faceCoboundary)});
  }

  // One dimension up and one down, the pair just drops out. Where there is no such dimension,
  // the chain is empty.
  for (const Term& above : coboundaries[d].extract(coface)) {
    boundaries[d + 1][above.id].erase(coface);
  }
  for (const Term& below : boundaries[d - 1].extract(face.id)) {
    coboundaries[d - 2][below.id].erase(face.id);
  }

  // The same change to the boundary map, made once by rows and once by columns.
  eliminate(coboundaries[d - 1], cofaceBoundary, face.id, faceCoboundary, unit);
  eliminate(boundaries[d], faceCoboundary, coface, cofaceBoundary, unit);
}

int ReducibleFreeChainComplex::reduceInScanOrder() {
  int reduced = 0;
  for (int d = topDim(); d >= 1; --d) {
    // A generator that the scan has passed can gain a unit only when a face of it is reduced.
    // Looking again at just those finds the same pairs as starting the scan afresh each time.
    std::set<int> changed;
    for (int next = 0; next < boundaries[d].idLimit() || !changed.empty();) {
      const int coface = changed.empty() ? next++ : changed.extract(changed.begin()).value();
      const Term* face = boundaries[d][coface].firstUnit();
      if (!face) continue;
      if (measure(d, coface, face->id) > scanOrderMeasureLimit) return reduced + reduceCheapFirst();
      for (const Term& other : coboundaries[d - 1][face->id]) {
        if (other.id >= next) break;
        if (other.id != coface) changed.insert(other.id);
      }
      reducePair(d, coface, *face);
      ++reduced;
    }
  }
  return reduced;
}

/// Reduces all the pairs that are left, in sweeps that take only those up to a ceiling on the cost.
/// The ceiling rises when a sweep achieves little.
int ReducibleFreeChainComplex::reduceCheapFirst() {
  int reduced = 0;
  for (std::int64_t ceiling = 0;;) {
    int offered = 0, taken = 0;
    for (int d = topDim(); d >= 1; --d) {
      for (int coface = 0; coface < boundaries[d].idLimit(); ++coface) {
        const auto pair = cheapestPairOf(d, coface);
        if (!pair) continue;
        ++offered;
        if (pair->measure > ceiling) continue;
        reducePair(d, coface, faceTerm(*pair));
        ++taken;
      }
    }
    if (offered == 0) return reduced;
    reduced += taken;
    if (taken <= offered / 8) ceiling = 2 * ceiling + 1;
  }
}

std::optional<ReductionPair> ReducibleFreeChainComplex::cheapestPairOf(int d, int coface) const {
  std::optional<ReductionPair> cheapest;
  for (const Term& face : boundaries[d][coface]) {
    if (!face.isUnit()) continue;
    const ReductionPair pair = measuredPair(d, coface, face.id);
    if (!cheapest || pair < *cheapest) cheapest = pair;
  }
  return cheapest;
}

int ReducibleFreeChainComplex::reduceByMeasureQueue() {
  int reduced = 0;
  for (int d = topDim(); d >= 1; --d) {
    int firstNonEmpty = 0;  // An empty boundary stays empty, so no scan needs to start earlier.
    for (int coface = 0; coface < boundaries[d].idLimit();) {
      if (const Term* face = boundaries[d][coface].firstUnit()) {
        reduced += reduceAroundCheapest(measuredPair(d, coface, face->id));
        coface = firstNonEmpty;
      } else {
        if (coface == firstNonEmpty && boundaries[d][coface].empty()) ++firstNonEmpty;
        ++coface;
      }
    }
  }
  return reduced;
}

/// Reduces `first` and then, cheapest first, the pairs met next to a reduced one. A pair keeps the
/// cost that it had when it was met.
int ReducibleFreeChainComplex::reduceAroundCheapest(const ReductionPair& first) {
  const auto costlier = [](const ReductionPair& a, const ReductionPair& b) { return b < a; };
  std::priority_queue<ReductionPair, std::vector<ReductionPair>, decltype(costlier)> queue;
  const int d = first.dim;
  int reduced = 0;
  for (queue.push(first); !queue.empty();) {
    const ReductionPair pair = queue.top();
    queue.pop();
    const Term face = faceTerm(pair);
    if (!face.isUnit()) continue;

    for (const Term& otherFace : boundaries[d][pair.coface]) {
      if (otherFace.id == face.id) continue;
      for (const Term& coface : coboundaries[d - 1][otherFace.id]) {
        if (coface.isUnit()) queue.push(measuredPair(d, coface.id, otherFace.id));
      }
    }
    reducePair(d, pair.coface, face);
    ++reduced;
  }
  return reduced;
}

int ReducibleFreeChainComplex::reduceByMeasureSet() {
  int reduced = 0;
  for (auto pairs = allReduciblePairs(); !pairs.empty(); ++reduced) {
    const ReductionPair cheapest = *pairs.begin();
    std::list<ReductionPair> withdrawn;
    withdrawPairsAround(cheapest.dim, cheapest.coface, pairs, withdrawn);
    withdrawPairsAround(cheapest.dim - 1, cheapest.face, pairs, withdrawn);

    reducePair(cheapest.dim, cheapest.coface, faceTerm(cheapest));

    for (const ReductionPair& pair : withdrawn) {
      if (faceTerm(pair).isUnit()) pairs.insert(measuredPair(pair.dim, pair.coface, pair.face));
    }
    // The set never held the pairs that reductions created, or that tied with another dimension's.
    if (pairs.empty()) pairs = allReduciblePairs();
  }
  return reduced;
}

std::set<ReductionPair> ReducibleFreeChainComplex::allReduciblePairs() const {
  std::set<ReductionPair> pairs;
  for (int d = topDim(); d >= 1; --d) {
    for (const int coface : boundaries[d].ids()) {
      for (const Term& face : boundaries[d][coface]) {
        if (face.isUnit()) pairs.insert(measuredPair(d, coface, face.id));
      }
    }
  }
  return pairs;
}

void ReducibleFreeChainComplex::withdrawPairsAround(int dim, int generator,
                                                    std::set<ReductionPair>& pairs,
                                                    std::list<ReductionPair>& withdrawn) const {
  const auto withdraw = [&](const ReductionPair& pair) {
    if (pairs.erase(pair) != 0) withdrawn.push_back(pair);
  };
  // In the lowest and the highest dimension, one of these two chains is empty.
  for (const Term& face : boundaries[dim][generator]) {
    for (const Term& coface : coboundaries[dim - 1][face.id]) {
      withdraw(measuredPair(dim, coface.id, face.id));
    }
  }
  for (const Term& coface : coboundaries[dim][generator]) {
    for (const Term& face : boundaries[dim + 1][coface.id]) {
      withdraw(measuredPair(dim + 1, coface.id, face.id));
    }
  }
}

int ReducibleFreeChainComplex::measure(const int& d, const int& coface, const int& face) const {
  const std::int64_t faces = boundaries[d][coface].size();
  if (faces == 0) {
    throw compose("Bad measure for pair ", coface, " ", face, ". Boundary of coface is ", faces,
                  "\n");
  }
  const std::int64_t cofaces = coboundaries[d - 1][face].size();
  if (cofaces == 0) {
    throw compose("Bad measure for pair ", d, "_", coface, " ", d - 1, "_", face, "\n",
                  "Coboundary of face is ", cofaces, "\n", "Bundary of coface is ", faces, "\n");
  }
  return static_cast<int>(
      std::min<std::int64_t>((faces - 1) * (cofaces - 1), std::numeric_limits<int>::max()));
}

ReductionPair ReducibleFreeChainComplex::measuredPair(int d, int coface, int face) const {
  return {d, coface, face, measure(d, coface, face)};
}

/// The face of the pair with its present coefficient, which is 0 if either generator is gone.
Term ReducibleFreeChainComplex::faceTerm(const ReductionPair& pair) const {
  return {pair.face, boundaries[pair.dim][pair.coface].coefficientOf(pair.face)};
}

}  // namespace velmora
