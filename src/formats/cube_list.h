#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/comment_skipping_stream.h"

namespace velmora {

/// Reads a list of cubes, each given by its lower corner:
///
///     d 3          optional: the dimension
///     b 10 10 4    optional after "d": the widths of a box that starts at the origin
///     (0,0,0)
///     (9,2,1)
///
/// No cube is stored: without a "b" line, a first pass over the list finds the box. A list of
/// another dimension throws `EmbDimException`, any other fault `runtime_error`.
class CubeList {
public:
  /// Reads the header and settles the box. The stream stands at the first significant character,
  /// `first`, of a text that begins at `start`.
  CubeList(CommentSkippingStream input, int dim, std::streampos start, char first);

  const std::vector<int>& widths() const { return boxWidths; }

  /// Reads the next cube, as a pixel of the box; false at the end of the list.
  bool nextPixel(std::span<int> pixel);

private:
  enum class Pass { measuring, filling };

  bool readHeader();
  void skipToDigit(char headerLetter);
  void readBoxWidths();
  void measureBox();
  std::vector<int> readFirstCube();
  void skipToFirstCube();
  bool openCube();
  void readCube(Pass pass, std::span<int> corner);
  int placeInBox(int axis) const;
  void reportProgress();
  [[noreturn]] void refuseCharacter(const char* expected, const char* when) const;

  char nextChar();
  bool atEnd() const { return input.stream->eof(); }

  CommentSkippingStream input;
  int dim;
  std::vector<int> boxWidths;
  std::vector<int> lowerCorner;

  // A failed read leaves these two as they were, and the checks that follow it then fail on them.
  char examined;
  int number = 0;

  std::int64_t line = 0;  // For messages. It counts header lines and cubes, not lines of text.
  std::int64_t cubesRead = 0;
};

}  // namespace velmora
