#pragma once

#include <iosfwd>

namespace velmora {

/// Measures processor time and wall-clock time from its construction.
class Stopwatch {
public:
  Stopwatch();

  void restart() { *this = Stopwatch(); }

  /// Writes the times elapsed until now, as in "0.25 proc secs (0.26 world secs)".
  friend std::ostream& operator<<(std::ostream& out, const Stopwatch& watch);

private:
  long double wallStart;     // Seconds.
  long double processStart;  // Seconds.
};

}  // namespace velmora
