/*
 * Turns a text list of bracketed cubes into pixel coordinates within a bounding box. The
 * constructor takes the box from the header or, failing that, walks the whole list once to measure
 * it and rewinds. Calls of nextPixel then walk the list cube by cube and subtract the lower corner
 * of the box. Both passes share readCube and the last character and integer read.
 */
#include "formats/cube_list.h"

#include <iostream>
#include <stdexcept>

#include "formats/input_file.h"
#include "formats/pixel_box.h"
#include "foundations/exceptions.h"
#include "foundations/message.h"

namespace velmora {
namespace {

constexpr const char* whenMeasuring = " when determining the bounding box of a cubfile!";
constexpr const char* whenReading = " when reading a cubfile!";

}  // namespace

CubeList::CubeList(CommentSkippingStream input, int dim, std::streampos start, char first)
    : input(input), dim(dim), lowerCorner(dim), examined(first) {
  if (!readHeader()) {
    // Both passes count on from the same header total, so a cube has the same line number in
    // either. The rewind goes back before any 'd' line, which skipToFirstCube then passes over.
    const std::int64_t headerLines = line;
    measureBox();
    seekTo(*input.stream, start);
    line = headerLines;
  }
  skipToFirstCube();
}

bool CubeList::nextPixel(std::span<int> pixel) {
  ++line;
  if (!openCube()) return false;
  readCube(Pass::filling, pixel);
  reportProgress();
  return true;
}

/// Returns whether the header gave the box.
bool CubeList::readHeader() {
  if (examined != 'd') return false;
  ++line;
  skipToDigit('d');
  input.readInt(number);
  if (number != dim) {
    throw EmbDimException(compose("Declared dimension is ", number, " but must be ", dim, "! \n"));
  }

  if (nextChar() != 'b') {
    putBack(*input.stream);
    return false;
  }
  ++line;
  skipToDigit('b');
  readBoxWidths();
  return true;
}

void CubeList::skipToDigit(char headerLetter) {
  while (!isDigit(nextChar())) {
    if (input.stream->fail()) {
      throw std::runtime_error(
          compose("No number follows the '", headerLetter, "' in the header of a cubfile!"));
    }
  }
  putBack(*input.stream);
}

void CubeList::readBoxWidths() {
  for (int axis = 0; axis < dim; ++axis) {
    input.readInt(number);
    // A failed read keeps the old number: in "b 10 10" followed by "(", the third width would
    // otherwise repeat 10. A width of zero is accepted here, but placeInBox then refuses every
    // cube.
    if (input.stream->fail() || number < 0) {
      throw std::runtime_error(compose("Width ", axis + 1, " of ", dim,
                                       " on the 'b' line of a cubfile is missing, negative or too "
                                       "large!"));
    }
    boxWidths.push_back(number);
  }
}

void CubeList::measureBox() {
  PixelBox box;
  std::vector<int> corner = readFirstCube();
  box.include(corner);
  while (openCube()) {
    ++line;
    readCube(Pass::measuring, corner);
    box.include(corner);
  }
  // Corners may be negative: (-2,5) and (3,5) give the lower corner (-2,5), so the second cube
  // becomes pixel (5,0).
  boxWidths = box.widths();
  lowerCorner = box.lowerCorner();
}

/// The first cube tells the dimension of the list, so it is read to its end however long it is.
std::vector<int> CubeList::readFirstCube() {
  skipToFirstCube();
  if (!openCube()) {
    throw std::runtime_error(
        "operator>>: No opening ( found when trying to determine the dimension in a list of "
        "cubes!");
  }
  ++line;

  std::vector<int> corner;
  std::int64_t count = 0;
  do {
    input.readInt(number).readCharSkippingComments(examined);
    if (atEnd()) {
      throw std::runtime_error(
          "operator>>: No closing ) found when trying to determine the dimension in a list of "
          "cubes!");
    }
    if (examined != ',' && examined != ')') refuseCharacter("',' or ')'", whenMeasuring);
    // After a failed read, examined can still hold the ',' before the number. Without this test
    // the loop would keep taking the old number and not end.
    if (input.stream->fail()) {
      throw std::runtime_error(compose("Coordinate ", count + 1, " on line ", line,
                                       " of a cubfile is not an integer of 32 bits!"));
    }
    if (++count <= dim) corner.push_back(number);
  } while (examined == ',');

  if (count != dim) {
    throw EmbDimException(compose("Found box of dimension ", count, " but ", dim, " expected!"));
  }
  return corner;
}

void CubeList::skipToFirstCube() {
  // The next character may be a '(' that was examined and put back. Without this reset the loop
  // would not run, and putBack would step back too far.
  examined = ' ';
  while (examined != '(' && input.stream->good()) nextChar();
  putBack(*input.stream);
}

/// Reads the "(" of a cube; false at the end of the input.
bool CubeList::openCube() {
  nextChar();
  if (atEnd()) return false;
  if (examined != '(') refuseCharacter("'('", whenReading);
  return true;
}

/// Reads from after the "(" to the ")". An unreadable number fails the stream, so no ")" can follow
/// it, and one of the checks here throws.
void CubeList::readCube(Pass pass, std::span<int> corner) {
  const char* when = pass == Pass::filling ? whenReading : whenMeasuring;
  for (int axis = 0; axis < dim; ++axis) {
    input.readInt(number);
    corner[axis] = pass == Pass::filling ? placeInBox(axis) : number;
    const bool closed = nextChar() == ')';
    // Only the last axis may close the cube. With dimension 3, (1,2) closes at axis 1 and
    // (1,2,3,4) has a ',' at axis 2, so both are refused.
    if (closed != (axis == dim - 1)) {
      throw EmbDimException(
          compose("Found box of dimension different from ", dim, " on line ", line, when));
    }
    if (!closed && examined != ',') refuseCharacter("',' or ')'", when);
  }
}

int CubeList::placeInBox(int axis) const {
  // After a 'b' line the lower corner is all zeros, so a width of 10 admits 0 to 9. The
  // subtraction uses 64 bits because two ints can differ by more than an int holds.
  const std::int64_t coordinate = std::int64_t{number} - lowerCorner[axis];
  if (coordinate < 0 || coordinate >= boxWidths[axis]) {
    throw std::runtime_error(compose("operator>>: Coordinate ", coordinate, " on line ", line,
                                     " is out of the provided bounding box!"));
  }
  return static_cast<int>(coordinate);
}

// This line bypasses the report stream: it shows at every verbosity, and not in the report file.
void CubeList::reportProgress() {
  constexpr int interval = 100000;
  if (++cubesRead % interval != 0) return;
  std::cout << "Read " << cubesRead / interval << " * " << interval << " bytes \n";
}

void CubeList::refuseCharacter(const char* expected, const char* when) const {
  // A zero byte would end the message right there.
  const std::string shown = examined == '\0' ? "\\0" : std::string(1, examined);
  throw std::runtime_error(
      compose("Got '", shown, "' on line ", line, " and ", expected, " expected", when));
}

char CubeList::nextChar() {
  input.readCharSkippingComments(examined);
  return examined;
}

}  // namespace velmora
