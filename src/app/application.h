#pragma once

#include "app/command_line.h"

namespace velmora {

/// The whole program. Returns its exit status.
int runApplication(int argc, const char* const* argv);

/// Prints the homology of the input file, in the first dimension whose reader accepts it, or else
/// the error that prevents it. Returns whether there was a result.
bool runComputation(const Options& options);

// The last resorts. Both end the process with status 1.
[[noreturn]] void onTerminate();
[[noreturn]] void onUnexpected();  ///< Not installed: C++20 has no `set_unexpected`.

}  // namespace velmora
