/*
 * Carries out one computation in a fixed dimension: read the file, look up the engine, run it,
 * print. An input of another dimension is reported by an exception with a fixed text, on which the
 * caller moves on to its next driver.
 */
#include "app/driver.h"

#include "app/result_block.h"
#include "formats/cell_set_reader.h"
#include "foundations/dimensions.h"
#include "foundations/exceptions.h"
#include "foundations/message.h"
#include "foundations/report_stream.h"
#include "foundations/stopwatch.h"

namespace velmora {
namespace {

constexpr int verbosityOfProgress = 3;

template <int dim>
CRef<CellSet<dim>> readOrPassOn(const char* fileName) {
  try {
    return readCubCellSet<dim>(fileName);
  } catch (const EmbDimException&) {
    // The caller compares this exact text. An EmbDimException with another text, such as the one
    // for a bad engine below, ends its search.
    throw EmbDimException(std::string(incorrectEmbDim));
  }
}

}  // namespace

template <int dim>
void EngineMap<dim>::computeHomologyOfFile(const char* fileName, const std::string& engineName,
                                           int verbose) const {
  // If a later step throws, output may still be off, so whoever reports the error must turn it on
  // again.
  fcout.enabled = verbose >= verbosityOfProgress;
  const CRef<CellSet<dim>> cells = readOrPassOn<dim>(fileName);

  const auto engine = this->find(engineName);
  if (engine == this->end()) {
    throw EmbDimException(
        compose("Bad engine: ", engineName, " not known or not supported for this dimension\n"));
  }

  // Started after reading, so the time shown covers the engine alone.
  const Stopwatch watch;
  const CRef<HomologyResult> homology = engine->second(cells);
  homology().trimTrailingTrivial();

  fcout.enabled = true;
  showResultBlock(homology(), verbose, watch);
}

#define INSTANTIATE(dim) template class EngineMap<dim>;
VELMORA_FOR_EACH_DIMENSION(INSTANTIATE)

}  // namespace velmora
