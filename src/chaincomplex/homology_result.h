#pragma once

#include <vector>

#include "foundations/report_stream.h"

namespace velmora {

/// The direct sum of Z^betti and of Z/t for every t in `torsion`.
struct AbelianGroupDescr {
  int betti;
  std::vector<int> torsion;

  explicit AbelianGroupDescr(int betti, const std::vector<int>& torsion = {})
      : betti(betti), torsion(torsion) {}

  bool isTrivial() const { return betti == 0 && torsion.empty(); }
  bool operator==(const AbelianGroupDescr&) const = default;
};

/// The homology groups by dimension, from 0 upwards.
class HomologyResult : public std::vector<AbelianGroupDescr> {
public:
  using vector::vector;

  /// Takes the direct sum with `other`, dimension by dimension.
  void add(const HomologyResult& other);
  void trimTrailingTrivial();
};

/// Writes a group as in "Z^2 + Z/2", and the trivial one as "0".
std::ostream& operator<<(std::ostream& out, const AbelianGroupDescr& group);

/// Writes the signature, one line for each dimension.
ofstreamcout& operator<<(ofstreamcout& out, const HomologyResult& homology);

}  // namespace velmora
