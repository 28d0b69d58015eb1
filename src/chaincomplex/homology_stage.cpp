/*
 * Computes homology in two steps: pairs of generators are cancelled in the sparse complex, and
 * only what survives is turned into dense matrices for Smith diagonalization. The complex is
 * changed in place on the way. The three entry points at the end differ only in the strategy they
 * store in the global `ReductionMethod`, which stays set for later calls.
 */
#include "chaincomplex/homology_stage.h"

#include "chaincomplex/matrix_complex.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"

namespace velmora {
namespace {

void reducePairs(ReducibleFreeChainComplex& complex) {
  const Stopwatch watch;
  const int pairs = (complex.*ReductionMethod)();
  fcout << "Algebraic reductions (TQW) of " << pairs << " pairs in " << watch << std::endl;
}

CRef<HomologyResult> diagonalize(const ReducibleFreeChainComplex& complex) {
  const Stopwatch watch;
  const auto matrices = makeCRef<MatrixChainComplex>(complex);
  auto homology = homologyBySmith(matrices);
  fcout << "Homology of " << matrices().generatorCount()
        << " generators via Smith diagonalization in " << watch << std::endl;
  return homology;
}

}  // namespace

CRef<HomologyResult> homologyOfReducibleComplex(CRef<ReducibleFreeChainComplex> complex) {
  reducePairs(complex());

  auto homology = makeCRef<HomologyResult>();
  std::vector<std::vector<int>> isolated;
  // This has to come before the diagonalization: it takes the isolated generators out of the
  // complex, so they are not counted a second time there.
  const bool nothingLeft = complex().collectIsolatedGenerators(isolated);
  for (const std::vector<int>& ids : isolated) {
    // With no boundary and no coboundary, n generators contribute Z^n. Empty lists are added too,
    // so that the position stays the dimension: lists of 2, 0 and 1 ids give Z^2, 0 and Z.
    homology().emplace_back(static_cast<int>(ids.size()));
  }

  if (nothingLeft) {
    fcout << "Fully reduced, Smith diagonalization not needed " << std::endl;
  } else {
    const auto rest = diagonalize(complex());
    homology().add(rest());
  }
  // Trimming waits for the sum, as a top dimension without isolated generators may still get a
  // group from the rest.
  homology().trimTrailingTrivial();
  return homology;
}

CRef<HomologyResult> homologyInScanOrder(CRef<ReducibleFreeChainComplex> complex) {
  ReductionMethod = &ReducibleFreeChainComplex::reduceInScanOrder;
  return homologyOfReducibleComplex(complex);
}

CRef<HomologyResult> homologyByMeasureQueue(CRef<ReducibleFreeChainComplex> complex) {
  ReductionMethod = &ReducibleFreeChainComplex::reduceByMeasureQueue;
  return homologyOfReducibleComplex(complex);
}

CRef<HomologyResult> homologyByMeasureSet(CRef<ReducibleFreeChainComplex> complex) {
  ReductionMethod = &ReducibleFreeChainComplex::reduceByMeasureSet;
  return homologyOfReducibleComplex(complex);
}

}  // namespace velmora
