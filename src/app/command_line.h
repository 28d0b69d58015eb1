#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

struct Arguments {
  /// The first value given for each key. A bare word is a key with the value "1".
  std::map<std::string, std::string> values;
  /// The bare words that were not a key already.
  std::vector<std::string> positional;
};

/// Splits every argument at its first "=".
Arguments parseArguments(int argc, const char* const* argv);

struct Options {
  std::string inFile;
  std::string engine = "QZ";
  std::string help;  ///< The topic asked for. Anything that is not one lets the computation run.
  int verbose = 2;
};

/// A value that cannot be read leaves the default. A single bare word is the input file.
Options readOptions(const Arguments& arguments);

}  // namespace velmora
