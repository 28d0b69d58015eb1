#pragma once

#include "chaincomplex/homology_result.h"
#include "foundations/stopwatch.h"

namespace velmora {

/// Writes the result in the form that `verbose` selects, and the time on `watch`.
void showResultBlock(const HomologyResult& homology, int verbose, const Stopwatch& watch);

}  // namespace velmora
