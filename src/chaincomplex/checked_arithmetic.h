// Arithmetic on coefficients. One that wrapped round would give wrong homology that looks right, so
// each result is formed in 64 bits and throws `overflow_error` if it does not fit an int.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace velmora::checked {

[[noreturn]] inline void throwOverflow() {
  throw std::overflow_error("A coefficient of the computation does not fit in 32 bits");
}

inline int narrow(std::int64_t value) {
  if (!std::in_range<int>(value)) throwOverflow();
  return static_cast<int>(value);
}

inline int sum(int a, int b) {
  return narrow(std::int64_t{a} + b);
}
inline int product(int a, int b) {
  return narrow(std::int64_t{a} * b);
}
inline int negation(int a) {
  return product(a, -1);
}
inline int abs(int a) {
  return a < 0 ? negation(a) : a;
}
/// Truncated toward zero. The divisor must not be 0.
inline int quotient(int a, int b) {
  return b == -1 ? negation(a) : a / b;
}

}  // namespace velmora::checked
