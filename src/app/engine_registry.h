#pragma once

#include <array>

#include "app/driver.h"
#include "foundations/dimensions.h"

namespace velmora {

/// The way from a dimension known only at run time to the code compiled for it.
struct EngineRegistry {
  /// The `EngineMap` of every dimension, the lowest first. They live as long as the process.
  std::array<const DimensionDriver*, dimensions.size()> maps{};

  /// Fills `maps`, and enters the engines in them.
  void buildEngineRegistry();
};

}  // namespace velmora
