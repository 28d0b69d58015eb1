#pragma once

#include <iosfwd>
#include <list>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "chaincomplex/sorted_cells.h"
#include "chaincomplex/sparse_chain.h"

namespace velmora {

class MatrixChainComplex;

/// A pair that could be reduced: a generator of dimension `dim`, a face of it, and the cost.
struct ReductionPair {
  int dim;
  int coface;
  int face;
  int measure;

  /// The cheapest first. `dim` takes no part, so pairs of different dimensions can be equivalent.
  friend bool operator<(const ReductionPair& a, const ReductionPair& b) {
    return std::tie(a.measure, a.coface, a.face) < std::tie(b.measure, b.coface, b.face);
  }
};

/// A pair that was reduced, and its chains as they were, scaled to give the pair the coefficient 1.
struct ReductionRecord {
  int dim;
  int coface;
  int face;
  SparseChain cofaceBoundary;
  SparseChain faceCoboundary;
};

/// A sparse free chain complex over the integers that can be shrunk without changing its homology.
///
/// A generator is named by its dimension and an id, which starts from 0 in every dimension. Each
/// coefficient is stored twice: in the boundary of the coface and in the coboundary of the face.
class ReducibleFreeChainComplex {
public:
  std::vector<ChainTable> boundaries;    ///< By dimension, then by id.
  std::vector<ChainTable> coboundaries;  ///< Likewise, for the same generators.
  bool keepHistory = false;
  std::vector<ReductionRecord> history;  ///< The pairs reduced while `keepHistory` was set.

  // Construction: complex_construction.cpp. Within a dimension, ids follow the order given.

  /// These `ElementaryCell`s. A face that is not among them is left out of the boundaries.
  template <class GeneratorType2>
  explicit ReducibleFreeChainComplex(const std::set<GeneratorType2>& cells);
  /// The same, from the compact form of such a set.
  explicit ReducibleFreeChainComplex(const CellsByDimension& cells);
  /// These `ElementaryCube`s, all different, and all their faces.
  template <class GeneratorType2>
  explicit ReducibleFreeChainComplex(const std::vector<GeneratorType2>& cubes);
  explicit ReducibleFreeChainComplex(const MatrixChainComplex& matrices);

  ReducibleFreeChainComplex(const ReducibleFreeChainComplex&) = delete;
  ReducibleFreeChainComplex& operator=(const ReducibleFreeChainComplex&) = delete;

  /// For a complex of cells, their number of axes; -1 for a complex made from nothing.
  int topDim() const { return static_cast<int>(boundaries.size()) - 1; }

  /// Removes the generators that have neither boundary nor coboundary, each a free summand of the
  /// homology, and lists them by dimension. Returns whether nothing else is left.
  bool collectIsolatedGenerators(std::vector<std::vector<int>>& lists);

  // Reductions: pair_reduction.cpp.

  /// Removes a generator of dimension `d` together with a term of its boundary, whose coefficient
  /// must be +1 or -1. After an `overflow_error` the complex is of no further use.
  void reducePair(int d, int coface, Term face);

  // Three ways to choose the pairs. Each goes on while there is one, and returns their number.

  /// From the top dimension down, always the first pair in the order of the ids. Once that pair
  /// is a costly one, the rest of the complex is reduced cheap pairs first.
  int reduceInScanOrder();
  /// From the top dimension down, the cheapest of the pairs met next to earlier ones.
  int reduceByMeasureQueue();
  /// The cheapest first, among the pairs of all dimensions. New pairs wait until those are used up.
  int reduceByMeasureSet();

  /// The cost of a pair: how many coefficients its reduction can create, or the largest int.
  int measure(const int& d, const int& coface, const int& face) const;
  /// Moves from `pairs` to `withdrawn` those that a reduction of this generator can affect.
  void withdrawPairsAround(int dim, int generator, std::set<ReductionPair>& pairs,
                           std::list<ReductionPair>& withdrawn) const;

private:
  void setTopDim(int top);
  void addGenerators(int d, std::size_t count);
  void link(int d, int coface, Term face);

  ReductionPair measuredPair(int d, int coface, int face) const;
  Term faceTerm(const ReductionPair& pair) const;
  int reduceCheapFirst();
  std::optional<ReductionPair> cheapestPairOf(int d, int coface) const;
  int reduceAroundCheapest(const ReductionPair& first);
  std::set<ReductionPair> allReduciblePairs() const;
};

/// Dumps the boundaries.
std::ostream& operator<<(std::ostream& out, const ReducibleFreeChainComplex& complex);

/// The strategy that the homology stage uses.
inline int (ReducibleFreeChainComplex::*ReductionMethod)() =
    &ReducibleFreeChainComplex::reduceInScanOrder;

}  // namespace velmora
