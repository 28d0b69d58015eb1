// `in >> bitmap`, declared with the bitmap, reads full cubes from a text in any of three notations.
//
// A set in braces that is something else than full cubes throws `ios_base::failure` if an interval
// is not in the notation of cubes, and `DimException` if a cube is degenerate.
#pragma once

#include "foundations/bitmap.h"

namespace velmora {

/// Throws `EmbDimException` unless a set in braces is of the dimension being tried.
void requireEmbDim(int found, int expected);

}  // namespace velmora
