#pragma once

#include <istream>
#include <limits>

#include "foundations/rep_set.h"
#include "foundations/text_input.h"

namespace velmora {

constexpr bool beginsComment(int c) {
  return c == ';' || c == '#' || c == '%';
}

/// Reads from a text in which ";", "#" and "%" begin a comment that runs to the end of the line.
/// Comments can stand only where a single character is read, not before a number or inside a set.
struct CommentSkippingStream {
  std::istream* stream;

  /// The next character that is neither white space nor in a comment. If the input ends first, `c`
  /// is unchanged or white space.
  CommentSkippingStream& readCharSkippingComments(char& c) {
    readChar(*stream, c);
    while (beginsComment(c)) {
      stream->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      c = stream->good() ? '\n' : ' ';
      readChar(*stream, c);
    }
    return *this;
  }

  /// If there is no number, or it exceeds an int, the stream fails and `value` is unchanged.
  CommentSkippingStream& readInt(int& value) {
    velmora::readInt(*stream, value);
    return *this;
  }

  CommentSkippingStream& readRepSet(RepSet<ElementaryCube>& cubes) {
    *stream >> cubes;
    return *this;
  }
};

}  // namespace velmora
