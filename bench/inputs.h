#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct BenchInput {
  std::string description;
  std::string fileName;
  std::function<void(const char* path)> write;  ///< Always writes the same bytes.
};

std::vector<BenchInput> benchInputs();

}  // namespace velmora
