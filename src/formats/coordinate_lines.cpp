#include "formats/coordinate_lines.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "foundations/exceptions.h"
#include "foundations/interval_notation.h"
#include "foundations/message.h"

namespace velmora {
namespace {

/// Removes the leading characters that pass the test, and returns them.
std::string_view takeWhile(std::string_view& text, bool (*test)(int)) {
  std::size_t count = 0;
  while (count < text.size() && test(text[count])) ++count;
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(count);
  return taken;
}

/// Removes leading white space and the digits after it, and returns the digits.
std::string_view takeNumber(std::string_view& text) {
  takeWhile(text, isSpace);
  return takeWhile(text, isDigit);
}

/// The number of integers, with or without a sign, that `line` begins with.
std::int64_t countSignedIntegers(std::string_view line) {
  for (std::int64_t count = 0;; ++count) {
    takeWhile(line, isSpace);
    if (!line.empty() && isSign(line.front())) line.remove_prefix(1);
    if (takeWhile(line, isDigit).empty()) return count;
  }
}

/// Whether `text` begins like "-1", ".5" or "-.5".
bool beginsWithSignedOrFraction(std::string_view text) {
  if (!text.empty() && isSign(text.front())) text.remove_prefix(1);
  if (text.starts_with('.')) text.remove_prefix(1);
  return !text.empty() && isDigit(text.front());
}

[[noreturn]] void refuseLine(std::string_view line, std::string_view fault) {
  constexpr std::size_t longestQuote = 100;
  while (isSpace(line.back())) line.remove_suffix(1);
  throw std::runtime_error(compose("The coordinate line \"", line.substr(0, longestQuote),
                                   line.size() > longestQuote ? "..." : "", "\" ", fault));
}

}  // namespace

CoordinateLines::CoordinateLines(CommentSkippingStream input, int dim) : dim(dim) {
  std::string line;
  while (true) {
    char first = ' ';
    input.readCharSkippingComments(first);
    if (!isDigit(first) && !isSign(first)) return;
    putBack(*input.stream);
    std::getline(*input.stream, line);

    if (isSign(first)) {
      // A lone "-1" is an end mark, but a whole corner is a cube that would be lost with the rest.
      if (countSignedIntegers(line) == dim) refuseLine(line, "holds a signed number");
      return;
    }
    addCube(line);
  }
}

void CoordinateLines::addCube(const std::string& line) {
  corner.clear();
  std::string_view rest = line;
  for (auto digits = takeNumber(rest); !digits.empty(); digits = takeNumber(rest)) {
    int coordinate = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), coordinate);
    if (parsed.ec != std::errc() || !hasCode(coordinate)) {
      refuseLine(line, compose("holds a number above ", maxCoordinate));
    }
    corner.push_back(coordinate);
  }

  if (std::ssize(corner) != dim) {
    throw EmbDimException(compose("Found box of dimension ", corner.size(),
                                  " different from expected ", dim, " when reading a cubfile!"));
  }
  if (beginsWithSignedOrFraction(rest)) {
    refuseLine(line, isSign(rest.front()) ? "holds a signed number" : "holds a fraction");
  }
  box.include(corner);
  for (const int coordinate : corner) coordinates.push_back(coordinate);
}

bool CoordinateLines::nextPixel(std::span<int> pixel) {
  if (coordinates.empty()) return false;
  for (int axis = 0; axis < dim; ++axis) {
    pixel[axis] = coordinates.front() - box.lowerCorner()[axis];
    coordinates.pop_front();
  }
  return true;
}

}  // namespace velmora
