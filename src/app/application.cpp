#include "app/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/engine_registry.h"
#include "app/help.h"
#include "foundations/exceptions.h"
#include "foundations/message.h"
#include "foundations/report_stream.h"

namespace velmora {
namespace {

constexpr const char* reportFileName = "report.txt";

/// Also true for an input of that name that does not exist, which opening the report would create.
bool isReportFile(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::equivalent(fileName, reportFileName, error)) return true;
  const fs::path folder = fs::current_path(error);
  return fs::weakly_canonical(folder / fileName, error) == folder / reportFileName;
}

/// Opening the report empties it, so there is none if the user named that very file as input.
void openReport(const Options& options, const Arguments& arguments) {
  if (!isReportFile(options.inFile) && std::ranges::none_of(arguments.positional, isReportFile)) {
    fcout.open(reportFileName);
  }
  fcout.enabled = true;
}

/// If standard output is closed, the next file to be opened takes its place and would get its text.
void detectClosedOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) < 0) std::cout.setstate(std::ios::badbit);
}

void tryEachDimension(const Options& options) {
  EngineRegistry registry;
  registry.buildEngineRegistry();
  for (const DimensionDriver* map : registry.maps) {
    try {
      map->computeHomologyOfFile(options.inFile.c_str(), options.engine, options.verbose);
      return;
    } catch (const EmbDimException& error) {
      if (error.what() != incorrectEmbDim) throw;
    }
  }
  throw EmbDimException(
      compose(options.engine, " is incorrect or not available for this dimension.\n"));
}

void reportError(std::string_view text, const char* introduction = "Caught exception: ") {
  fcout.enabled = true;
  fcout << introduction << text << std::endl;
}

bool carryOut(const Options& options, const Arguments& arguments) {
  if (arguments.positional.size() > 1) {
    fcout << "Only one file can be processed\n";
    return false;
  }
  return showHelp(options.help) || runComputation(options);
}

[[noreturn]] void giveUp(const char* reason) {
  fcout << reason << std::endl;
  std::exit(EXIT_FAILURE);
}

}  // namespace

int runApplication(int argc, const char* const* argv) {
  const Arguments arguments = parseArguments(argc, argv);
  const Options options = readOptions(arguments);
  detectClosedOutput();
  openReport(options, arguments);

  const bool succeeded = carryOut(options, arguments);
  const bool delivered = !std::cout.flush().fail();
  return succeeded && delivered ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool runComputation(const Options& options) {
  try {
    tryEachDimension(options);
    return true;
  } catch (const std::exception& error) {
    reportError(error.what());
  } catch (const std::string& text) {
    reportError(text);
  } catch (const char* text) {
    reportError(text);
  } catch (...) {
    reportError("", "Caught an unknown exception: ");
  }
  return false;
}

void onTerminate() {
  giveUp("terminate() called");
}

void onUnexpected() {
  giveUp("unexpected exception thrown");
}

}  // namespace velmora
