// Times the program on generated inputs, and prints a table in Markdown.
// Usage: velmora_bench EXECUTABLE WORK_FOLDER
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "inputs.h"

namespace velmora {
namespace {

constexpr const char* outputFile = "output.txt";

struct Cost {
  double seconds;
  double megabytes;
};

/// Runs the action in a process of its own; throws unless that succeeds.
Cost inChildProcess(const std::string& purpose, const std::function<void()>& action) {
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    action();
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) {
    throw std::runtime_error(purpose + " failed");
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), usage.ru_maxrss * 1024 / 1e6};
}

/// The groups of the last run, with a long row of equal summands written as a power.
std::string lastHomology() {
  std::ifstream output(outputFile);
  std::string groups;
  for (std::string line; std::getline(output, line);) {
    if (!line.starts_with("  H^")) continue;
    std::string group = line.substr(line.find('=') + 2);
    const auto summands = std::ranges::count(group, '+') + 1;
    const std::string first = group.substr(0, group.find(' '));
    if (summands > 1 && group.ends_with(" " + first)) {
      group = "(" + first + ")^" + std::to_string(summands);
    }
    groups += (groups.empty() ? "" : ", ") + group;
  }
  if (groups.empty()) throw std::runtime_error("The program printed no homology");
  return groups;
}

void measure(const std::string& executable, const BenchInput& input) {
  // A child starts with its parent's peak memory, so this process must never hold an input itself.
  const char* path = input.fileName.c_str();
  inChildProcess("Writing " + input.fileName, [&] { input.write(path); });

  std::array<Cost, 3> runs;
  for (Cost& run : runs) {
    run = inChildProcess("The run on " + input.fileName, [&] {
      if (std::freopen(outputFile, "w", stdout)) {
        execl(executable.c_str(), "Velmora", path, nullptr);
      }
      _exit(1);
    });
  }
  std::ranges::sort(runs, {}, &Cost::seconds);
  std::printf("| %-34s | %-38s | %6.2f s | %5.0f MB |\n", input.description.c_str(),
              lastHomology().c_str(), runs[1].seconds,
              std::ranges::max(runs, {}, &Cost::megabytes).megabytes);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("Usage: velmora_bench EXECUTABLE WORK_FOLDER");
  const std::string executable = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(argv[2]);
  std::filesystem::current_path(argv[2]);

  std::printf("| %-34s | %-38s | %8s | %8s |\n", "input", "homology", "time", "memory");
  std::printf("|%s|%s|---------:|---------:|\n", std::string(36, '-').c_str(),
              std::string(40, '-').c_str());
  for (const auto& input : velmora::benchInputs()) velmora::measure(executable, input);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
