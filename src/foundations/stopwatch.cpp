/*
 * Reads the processor clock and the wall clock when a stopwatch is constructed, and prints elapsed
 * times as differences from a second stopwatch.
 */
#include "foundations/stopwatch.h"

#include <sys/time.h>

#include <ctime>
#include <ostream>

namespace velmora {
namespace {

long double wallSeconds() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return now.tv_sec + now.tv_usec / 1e6L;
}

double processorSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

Stopwatch::Stopwatch() : wallStart(wallSeconds()), processStart(processorSeconds()) {}

std::ostream& operator<<(std::ostream& out, const Stopwatch& watch) {
  // Constructed before anything is written, so the time spent on output is not counted.
  const Stopwatch now;
  return out << static_cast<double>(now.processStart - watch.processStart) << " proc secs ("
             << static_cast<double>(now.wallStart - watch.wallStart) << " world secs)";
}

}  // namespace velmora
