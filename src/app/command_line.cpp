/*
 * Turns the command line into options in two steps: parseArguments sorts the words into keys and
 * bare words, and readOptions looks up the keys it knows and then lets the first bare word decide
 * between help and an input file.
 */
#include "app/command_line.h"

#include <sstream>

#include "foundations/text_input.h"

namespace velmora {

Arguments parseArguments(int argc, const char* const* argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (equals != std::string::npos) {
      // `emplace` keeps an earlier value, so a repeated key has no effect. "a=b=c" gives key "a"
      // the value "b=c".
      arguments.values.emplace(argument.substr(0, equals), argument.substr(equals + 1));
    } else if (arguments.values.emplace(argument, "1").second) {
      arguments.positional.push_back(argument);
    }
  }
  return arguments;
}

Options readOptions(const Arguments& arguments) {
  const auto valueOf = [&](const char* key) {
    // A missing key yields an empty stream, from which extraction fails and leaves the default in
    // place.
    const auto entry = arguments.values.find(key);
    return std::istringstream(entry == arguments.values.end() ? "" : entry->second);
  };

  Options options;
  valueOf("inFile") >> options.inFile;
  valueOf("engine") >> options.engine;
  valueOf("help") >> options.help;
  std::istringstream verbose = valueOf("verbose");
  readInt(verbose, options.verbose);

  if (arguments.positional.empty()) {
    if (options.help.empty()) options.help = "intro";
  } else if (arguments.positional.front() == "help") {
    options.help = "intro";
  } else {
    options.inFile = arguments.positional.front();
  }
  return options;
}

}  // namespace velmora
