#pragma once

#include "chaincomplex/homology_result.h"
#include "chaincomplex/reducible_complex.h"
#include "foundations/cref.h"

namespace velmora {

/// The algebraic stage: reduces the complex in place with `ReductionMethod`, and finishes what is
/// left by Smith diagonalization. The result does not end in a trivial group.
CRef<HomologyResult> homologyOfReducibleComplex(CRef<ReducibleFreeChainComplex> complex);

// The same, after setting `ReductionMethod` to the strategy named.
CRef<HomologyResult> homologyInScanOrder(CRef<ReducibleFreeChainComplex> complex);
CRef<HomologyResult> homologyByMeasureQueue(CRef<ReducibleFreeChainComplex> complex);
CRef<HomologyResult> homologyByMeasureSet(CRef<ReducibleFreeChainComplex> complex);

}  // namespace velmora
