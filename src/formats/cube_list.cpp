#include "formats/cube_list.h"

#include <iostream>
#include <stdexcept>

#include "formats/input_file.h"
#include "formats/pixel_box.h"
#include "foundations/exceptions.h"
#include "foundations/message.h"

namespace velmora {

CubeList::CubeList(CommentSkippingStream input, int dim, std::streampos start, char first)
    : input(input), dim(dim), lowerCorner(dim), examined(first) {
  if (!readHeader()) {
    const std::int64_t headerLines = line;
    measureBox();
    rewind(*input.stream, start);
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
    if (examined != ',' && examined != ')') refuseCharacter("',' or ')'", Pass::measuring);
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
  examined = ' ';
  while (examined != '(' && input.stream->good()) nextChar();
  putBack(*input.stream);
}

/// Reads the "(" of a cube; false at the end of the input.
bool CubeList::openCube() {
  nextChar();
  if (atEnd()) return false;
  if (examined != '(') refuseCharacter("'('", Pass::filling);  // The same words in both passes.
  return true;
}

/// Reads from after the "(" to the ")".
void CubeList::readCube(Pass pass, std::span<int> corner) {
  for (int axis = 0; axis < dim; ++axis) {
    input.readInt(number);
    corner[axis] = pass == Pass::filling ? placeInBox(axis) : number;
    const bool closed = nextChar() == ')';
    if (closed != (axis == dim - 1)) {
      throw EmbDimException(compose("Found box of dimension different from ", dim, " on line ",
                                    line, activity(pass)));
    }
    if (!closed && examined != ',') refuseCharacter("',' or ')'", pass);
  }
}

int CubeList::placeInBox(int axis) const {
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

void CubeList::refuseCharacter(const char* expected, Pass pass) const {
  throw std::runtime_error(compose("Got '", examined, "' on line ", line, " and ", expected,
                                   " expected", activity(pass)));
}

const char* CubeList::activity(Pass pass) {
  return pass == Pass::measuring ? " when determining the bounding box of a cubfile!"
                                 : " when reading a cubfile!";
}

char CubeList::nextChar() {
  input.readCharSkippingComments(examined);
  return examined;
}

}  // namespace velmora
