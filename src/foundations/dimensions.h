// The embedding dimensions that the program serves, written down here and nowhere else.
#pragma once

#include <array>

// The plane stands apart because it has a file format of its own.
#define VELMORA_FOR_EACH_DIMENSION_ABOVE_2(X) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12)
#define VELMORA_FOR_EACH_DIMENSION(X) X(2) VELMORA_FOR_EACH_DIMENSION_ABOVE_2(X)

namespace velmora {

#define VELMORA_LIST(dim) dim,
inline constexpr std::array dimensions{VELMORA_FOR_EACH_DIMENSION(VELMORA_LIST)};
#undef VELMORA_LIST

inline constexpr int minDimension = dimensions.front();

/// Calls a lambda of the form `[]<int dim>() {...}` for every dimension, the lowest first.
template <class Action>
void forEachDimension(Action action) {
#define VELMORA_CALL(dim) action.template operator()<dim>();
  VELMORA_FOR_EACH_DIMENSION(VELMORA_CALL)
#undef VELMORA_CALL
}

}  // namespace velmora
