#pragma once

#include <map>
#include <string>
#include <string_view>

#include "chaincomplex/homology_result.h"
#include "cubcellset/cell_set.h"
#include "foundations/cref.h"

namespace velmora {

/// The text of the `EmbDimException` by which a driver asks for the next dimension to be tried.
inline constexpr std::string_view incorrectEmbDim = "Incorrect embDim";

/// A whole computation in one embedding dimension.
class DimensionDriver {
public:
  virtual ~DimensionDriver() = default;

  /// Reads the file, runs the engine of that name, and prints the result.
  virtual void computeHomologyOfFile(const char* fileName, const std::string& engineName,
                                     int verbose) const = 0;
};

template <int dim>
using EngineFn = CRef<HomologyResult> (*)(CRef<CellSet<dim>>);

/// The engines of one dimension, by name.
template <int dim>
class EngineMap : public DimensionDriver, public std::map<std::string, EngineFn<dim>> {
public:
  void computeHomologyOfFile(const char* fileName, const std::string& engineName,
                             int verbose) const override;
};

}  // namespace velmora
