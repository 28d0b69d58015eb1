/*
 * Holds one engine map per dimension and connects the pipeline's stages to their implementations.
 * The stages are set during static initialisation, the engines entered later by
 * buildEngineRegistry.
 */
#include "app/engine_registry.h"

#include "app/engine.h"
#include "chaincomplex/chain_complex_stage.h"
#include "chaincomplex/homology_stage.h"
#include "cubcellset/shaving_stage.h"

namespace velmora {
namespace {

template <int dim>
EngineMap<dim>& engineMap() {
  // A local static is built on first use, so the pointers stored in `maps` stay valid after the
  // registry is gone.
  static EngineMap<dim> map;
  return map;
}

bool mainStaticInit() {
  homologyStages = {homologyInScanOrder, homologyByMeasureQueue, homologyByMeasureSet};
  forEachDimension([]<int dim>() {
    engineMap<dim>();
    shaveStage<dim> = shaveCubCellSet<dim>;
    chainComplexStage<dim> = buildReducibleChainComplex<dim>;
  });
  return true;
}

// This variable exists only so that its initialiser runs.
[[maybe_unused]] const bool initialised = mainStaticInit();

}  // namespace

void EngineRegistry::buildEngineRegistry() {
  forEachDimension([this]<int dim>() {
    maps[dim - minDimension] = &engineMap<dim>();
    engineMap<dim>().emplace("QZ", homologyEngineQZ<dim>);
  });
}

}  // namespace velmora
