// Bitmap files laid out byte by byte, with no help from the program's writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline std::string littleEndian(int bytesEach, const std::vector<std::int64_t>& values) {
  std::string bytes;
  for (const std::int64_t value : values) {
    for (int i = 0; i < bytesEach; ++i) bytes += static_cast<char>(value >> 8 * i);
  }
  return bytes;
}

/// The two fields that the reader must not rely on hold nonsense.
inline std::string bmdBytes(const char* kind, const std::vector<std::int64_t>& widths,
                            const std::vector<std::int64_t>& words) {
  return kind + littleEndian(4, {std::ssize(widths), -7, widths[0], -7}) +
         littleEndian(4, {widths.begin() + 1, widths.end()}) + littleEndian(8, words);
}

struct BmpFixture {
  static constexpr int black = 0, white = 0xFFFFFF;

  int width = 1;
  int height = 1;
  int bits = 1;
  int infoSize = 40;
  int bitsOffset = 62;
  std::vector<std::int64_t> afterPlainHeader{white, black};  ///< Four bytes each, from byte 54.
  std::string rows = {};

  std::string bytes() const {
    return "BM" + littleEndian(4, {0, 0, bitsOffset, infoSize, width, height}) +
           littleEndian(2, {1, bits}) + std::string(24, '\0') + littleEndian(4, afterPlainHeader) +
           rows;
  }
};

}  // namespace velmora
