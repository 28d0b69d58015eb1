/*
 * Checks the table that leads to the homology strategies, and the report for each kind of value a
 * stage may throw. The second test puts failing stages into entry 0 of the shared homologyStages,
 * so it has to restore that entry before later code uses it.
 */
#include "app/engine.h"

#include <gtest/gtest.h>

#include "app/application.h"
#include "chaincomplex/homology_stage.h"
#include "support/outcome.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

TEST(Engine, StageTableReachesTheThreeStrategies) {
  const std::array expected{homologyInScanOrder, homologyByMeasureQueue, homologyByMeasureSet,
                            homologyInScanOrder};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(*homologyStageTable[i], expected[i]);
}

TEST(Engine, WhateverAStageThrowsIsReported) {
  using Complex = CRef<ReducibleFreeChainComplex>;
  using Result = CRef<HomologyResult>;
  const std::pair<HomologyStage, const char*> cases[] = {
      {[](Complex) -> Result { throw std::string("a string"); }, "Caught exception: a string\n"},
      {[](Complex) -> Result { throw "a literal"; }, "Caught exception: a literal\n"},
      {[](Complex) -> Result { throw 7; }, "Caught an unknown exception: \n"},
      {[](Complex) { return Result(); }, "Caught exception: CRef::operator() : null reference\n"},
  };
  const ScratchFolder folder;
  Options options;
  options.inFile = folder.write("square", "0 0");
  for (const auto& [stage, report] : cases) {
    const HomologyStage original = std::exchange(homologyStages[0], stage);
    // EXPECT rather than ASSERT: a failed ASSERT would return from the test and leave the failing
    // stage in the table.
    EXPECT_EQ(printedBy([&] { EXPECT_FALSE(runComputation(options)); }), report);
    homologyStages[0] = original;
  }
}

}  // namespace
}  // namespace velmora
