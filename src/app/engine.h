// The pipeline from a cell set to its homology.
#pragma once

#include <array>

#include "chaincomplex/homology_result.h"
#include "chaincomplex/reducible_complex.h"
#include "cubcellset/cell_set.h"
#include "foundations/cref.h"

namespace velmora {

// Before the program starts, `mainStaticInit` in engine_registry.cpp fills these with the stages
// `shaveCubCellSet`, `buildReducibleChainComplex`, and `homologyInScanOrder` with its two siblings.

template <int dim>
inline CRef<CellSet<dim>> (*shaveStage)(CRef<CellSet<dim>>) = nullptr;

template <int dim>
inline CRef<ReducibleFreeChainComplex> (*chainComplexStage)(CRef<CellSet<dim>>) = nullptr;

using HomologyStage = CRef<HomologyResult> (*)(CRef<ReducibleFreeChainComplex>);
inline std::array<HomologyStage, 3> homologyStages{};

/// The homology stages that an engine can choose from.
inline constexpr std::array<const HomologyStage*, 4> homologyStageTable{
    &homologyStages[0], &homologyStages[1], &homologyStages[2], &homologyStages[0]};

/// Shrinks the cell set in place, turns what is left into a chain complex, and solves that.
template <int dim>
CRef<HomologyResult> homologyEngineQZ(CRef<CellSet<dim>> cells) {
  const auto shave = shaveStage<dim>;
  const auto buildChainComplex = chainComplexStage<dim>;
  const auto findHomology = *homologyStageTable[0];
  return findHomology(buildChainComplex(shave(cells)));
}

}  // namespace velmora
