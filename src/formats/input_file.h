#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>

namespace velmora {

/// A regular file, open for reading. Failing to open or to read it throws `runtime_error`, so a
/// read error can never pass for the end of the data.
class InputFile : public std::istream {
public:
  explicit InputFile(const char* fileName);

  const std::string& name() const { return buffer.name; }
  std::uint64_t size() const;

private:
  /// A plain file buffer reports a read error as `ios_base::failure`, which to the readers of text
  /// means a malformed interval.
  struct Buffer : std::filebuf {
    std::string name;

    int_type underflow() override;
    std::streamsize xsgetn(char* target, std::streamsize count) override;
  } buffer;
};

/// Clears the flags of the stream and moves it to `position`.
void seekTo(std::istream& in, std::streampos position);

}  // namespace velmora
