// From the bytes of a file, through the loop over the dimensions, to a result or a reported error.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "app/application.h"
#include "support/scratch_folder.h"

// A few bytes can describe a huge box, which is no fault but would stall the fuzzer. Bitmaps get
// their words from `new[]`, so this makes such a box run out of memory at once. One cube of
// dimension 12 still fits.
void* operator new[](std::size_t bytes) {
  constexpr std::size_t limit = 1'500'000;
  void* memory = bytes <= limit ? std::malloc(bytes) : nullptr;
  if (!memory) throw std::bad_alloc();
  return memory;
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const velmora::ScratchFolder folder;
  velmora::Options options;
  options.inFile = folder.write("input", std::string(data, data + size));
  options.verbose = 3;
  velmora::runComputation(options);
  return 0;
}
