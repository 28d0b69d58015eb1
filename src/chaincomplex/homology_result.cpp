/*
 * Combines, trims and prints homology groups, held as one group per dimension with the dimension
 * as index.
 */
#include "chaincomplex/homology_result.h"

#include <utility>

namespace velmora {
namespace {

void writeSignature(std::ostream& out, const HomologyResult& homology) {
  if (homology.empty()) out << "  0" << std::endl;
  for (std::size_t d = 0; d < homology.size(); ++d) {
    out << "  H^" << d << " = " << homology[d] << std::endl;
  }
}

}  // namespace

void HomologyResult::add(const HomologyResult& other) {
  // Missing dimensions are filled with groups of Betti number 0, so the sum below can index both
  // results.
  if (size() < other.size()) resize(other.size(), AbelianGroupDescr(0));
  for (std::size_t d = 0; d < other.size(); ++d) {
    AbelianGroupDescr& group = (*this)[d];
    group.betti += other[d].betti;
    // Torsion orders are only appended, so Z/2 and Z/3 stay separate summands.
    group.torsion.insert(group.torsion.end(), other[d].torsion.begin(), other[d].torsion.end());
  }
}

// Trivial groups between others stay, because a group's position is its dimension.
void HomologyResult::trimTrailingTrivial() {
  while (!empty() && back().isTrivial()) pop_back();
}

std::ostream& operator<<(std::ostream& out, const AbelianGroupDescr& group) {
  if (group.isTrivial()) return out << "0";
  const char* plus = "";
  // The first summand takes the empty separator and leaves " + " for the next, as in "Z^2 + Z/3".
  if (group.betti != 0) out << std::exchange(plus, " + ") << "Z^" << group.betti;
  for (const int order : group.torsion) out << std::exchange(plus, " + ") << "Z/" << order;
  return out;
}

ofstreamcout& operator<<(ofstreamcout& out, const HomologyResult& homology) {
  if (out.enabled) {
    // The text goes separately to the report file and to standard output.
    writeSignature(out.file(), homology);
    writeSignature(std::cout, homology);
  }
  return out;
}

}  // namespace velmora
