#include "formats/input_file.h"

#include <filesystem>
#include <stdexcept>

#include "foundations/message.h"

namespace velmora {
namespace {

template <class Read>
auto reportingErrors(const std::string& fileName, Read read) {
  try {
    return read();
  } catch (const std::ios_base::failure& error) {
    throw std::runtime_error(
        compose("Unable to read file ", fileName, ": ", error.code().message()));
  }
}

}  // namespace

InputFile::InputFile(const char* fileName) : std::istream(nullptr) {
  // The input is read from its start several times, which a pipe does not allow. This has to be
  // asked first, since merely opening a pipe can block.
  std::error_code ignored;
  const auto status = std::filesystem::status(fileName, ignored);
  if (exists(status) && !is_regular_file(status)) {
    throw std::runtime_error(compose("The input ", fileName, " is not a regular file"));
  }

  buffer.name = fileName;
  if (!buffer.open(fileName, std::ios::in | std::ios::binary)) {
    throw std::runtime_error(compose("Unable to open file ", fileName, " for reading \n"));
  }
  rdbuf(&buffer);
  exceptions(std::ios::badbit);  // Lets the exceptions of the buffer through.
}

std::uint64_t InputFile::size() const {
  return std::filesystem::file_size(name());
}

auto InputFile::Buffer::underflow() -> int_type {
  return reportingErrors(name, [&] { return std::filebuf::underflow(); });
}

std::streamsize InputFile::Buffer::xsgetn(char* target, std::streamsize count) {
  return reportingErrors(name, [&] { return std::filebuf::xsgetn(target, count); });
}

void seekTo(std::istream& in, std::streampos position) {
  in.clear();
  if (!in.seekg(position)) throw std::runtime_error("Unable to read the input a second time");
}

}  // namespace velmora
