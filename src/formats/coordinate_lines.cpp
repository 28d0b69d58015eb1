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

/// Whether the only number on `line`, outside a comment, is a signed integer at its start.
bool isLoneSignedInteger(std::string_view line) {
  if (!isSign(line.front())) return false;
  line.remove_prefix(1);
  if (takeWhile(line, isDigit).empty()) return false;
  takeWhile(line, [](int c) { return !isDigit(c) && !beginsComment(c); });
  return line.empty() || beginsComment(line.front());
}

/// Whether `text` begins like "-1", ".5" or "-.5".
bool beginsWithSignedOrFraction(std::string_view text) {
  if (!text.empty() && isSign(text.front())) text.remove_prefix(1);
  if (text.starts_with('.')) text.remove_prefix(1);
  return !text.empty() && isDigit(text.front());
}

/// Whether `text` begins like "e6", "E+06" or ".e-3".
bool beginsWithExponent(std::string_view text) {
  if (text.starts_with('.')) text.remove_prefix(1);
  if (!text.starts_with('e') && !text.starts_with('E')) return false;
  text.remove_prefix(text.size() > 1 && isSign(text[1]) ? 2 : 1);
  return !text.empty() && isDigit(text.front());
}

[[noreturn]] void refuseLine(std::string_view line, std::string_view fault) {
  constexpr std::size_t longestQuote = 100;
  while (isSpace(line.back())) line.remove_suffix(1);
  throw std::runtime_error(compose("The coordinate line \"", line.substr(0, longestQuote),
                                   line.size() > longestQuote ? "..." : "", "\" ", fault));
}

/// Refuses `line` if its numbers go on in `rest` with a sign or a fraction.
void refuseSignedOrFraction(std::string_view line, std::string_view rest) {
  if (!beginsWithSignedOrFraction(rest)) return;
  refuseLine(line, isSign(rest.front()) ? "holds a signed number" : "holds a fraction");
}

}  // namespace

CoordinateLines::CoordinateLines(CommentSkippingStream input, int dim) : dim(dim) {
  std::string line;
  while (true) {
    char first = ' ';
    input.readCharSkippingComments(first);
    if (!isDigit(first) && !isSign(first) && first != '.') return;
    putBack(*input.stream);
    std::getline(*input.stream, line);

    if (!isDigit(first)) {
      // A lone "-1" is an end mark, but other numbers are a cube that would be lost with the rest.
      if (!isLoneSignedInteger(line)) refuseSignedOrFraction(line, line);
      return;
    }
    addCube(line);
  }
}

void CoordinateLines::addCube(const std::string& line) {
  corner.clear();
  std::string_view rest = line;
  bool hasExponent = false;
  for (auto digits = takeNumber(rest); !digits.empty(); digits = takeNumber(rest)) {
    int coordinate = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), coordinate);
    if (parsed.ec != std::errc() || !hasCode(coordinate)) {
      refuseLine(line, compose("holds a number above ", maxCoordinate));
    }
    corner.push_back(coordinate);
    hasExponent = beginsWithExponent(rest);
  }

  if (std::ssize(corner) != dim) {
    throw EmbDimException(compose("Found box of dimension ", corner.size(),
                                  " different from expected ", dim, " when reading a cubfile!"));
  }
  refuseSignedOrFraction(line, rest);
  if (hasExponent) refuseLine(line, "holds an exponent");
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
