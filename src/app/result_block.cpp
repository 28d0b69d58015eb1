/*
 * Prints a finished result at the chosen level of detail, between a banner and the time taken;
 * level 0 leaves out both of these.
 */
#include "app/result_block.h"

#include "app/help.h"
#include "foundations/report_stream.h"

namespace velmora {
namespace {

/// The list always ends in a 0, for the first dimension beyond the result.
std::vector<int> bettiNumbers(const HomologyResult& homology) {
  std::vector<int> numbers;
  for (const AbelianGroupDescr& group : homology) numbers.push_back(group.betti);
  // Betti numbers 1, 0, 1 are therefore shown as "1 0 1 0", and an empty result as a single 0.
  numbers.push_back(0);
  return numbers;
}

void showHomology(const HomologyResult& homology, int verbose) {
  if (verbose == 0) {
    for (const int betti : bettiNumbers(homology)) fcout << betti << " ";
  } else if (verbose == 1) {
    int d = 0;
    for (const int betti : bettiNumbers(homology)) {
      fcout << "Betti[" << d++ << "]=" << betti << std::endl;
    }
  } else {
    // Level 2 and those above it look the same here, and this is the form that includes torsion.
    fcout << homology;
  }
}

}  // namespace

void showResultBlock(const HomologyResult& homology, int verbose, const Stopwatch& watch) {
  if (verbose != 0) showBanner();
  fcout << std::endl;
  showHomology(homology, verbose);
  fcout << std::endl;
  if (verbose != 0) fcout << "QZ homology algorithm finished in " << watch << std::endl;
}

}  // namespace velmora
