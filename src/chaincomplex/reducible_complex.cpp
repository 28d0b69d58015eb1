/*
 * Splits off the generators that no boundary map touches any more, and prints the boundaries of a
 * complex from the top dimension down.
 */
#include "chaincomplex/reducible_complex.h"

#include <ostream>
#include <utility>

namespace velmora {

bool ReducibleFreeChainComplex::collectIsolatedGenerators(std::vector<std::vector<int>>& lists) {
  // One list for each dimension, even if it stays empty, so that the caller can use the position
  // as the dimension.
  lists.assign(boundaries.size(), {});
  bool nothingLeft = true;
  for (int d = topDim(); d >= 0; --d) {
    for (const int id : boundaries[d].ids()) {
      if (boundaries[d][id].empty() && coboundaries[d][id].empty()) {
        lists[d].push_back(id);
        boundaries[d].extract(id);
        coboundaries[d].extract(id);
      } else {
        // The scan goes on after this, because later generators may still be isolated and have to
        // be collected.
        nothingLeft = false;
      }
    }
  }
  return nothingLeft;
}

std::ostream& operator<<(std::ostream& out, const ReducibleFreeChainComplex& complex) {
  out << " *** Reducible Chain Complex *** \n" << std::endl;
  for (int d = complex.topDim(); d >= 0; --d) {
    out << "===========> Dimension " << d << std::endl;
    for (const int id : complex.boundaries[d].ids()) {
      const SparseChain& boundary = complex.boundaries[d][id];
      out << "  " << id << " |---> \r{";
      const char* separator = "";
      for (const Term& face : boundary) {
        // The exchange yields the empty string before the first face and a comma before each later
        // one.
        out << std::exchange(separator, ",") << "\n  " << face.id << "  ->  " << face.coefficient;
      }
      out << (boundary.empty() ? "}" : "\n}") << std::endl;
    }
  }
  return out << " *** End of Reducible Chain Complex *** \n" << std::endl;
}

}  // namespace velmora
