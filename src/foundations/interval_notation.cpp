/*
 * Converts between intervals, their int codes and their text. Both readers pass through
 * IntervalText, which checks the pieces in the order they are written and throws a NotationFailure
 * at the first bad one. The caller's code is assigned only after the whole interval has been
 * accepted, so a failure leaves it as it was.
 */
#include "foundations/interval_notation.h"

#include <ostream>
#include <stdexcept>

#include "foundations/exceptions.h"
#include "foundations/message.h"
#include "foundations/text_input.h"

namespace velmora {
namespace {

std::string noCodeFor(std::int64_t start) {
  return compose("Coordinate ", start, " is outside the range from ", minCoordinate, " to ",
                 maxCoordinate);
}

/// The text of one interval, read piece by piece. The two notations differ in what they accept
/// between the pieces.
class IntervalText {
public:
  IntervalText(std::istream& in, const char* notation) : in(in), notation(notation) {}

  /// The next character or, if none can be read, the last one again.
  char nextChar() {
    // At the end of the input the old character stays and fails the caller's next test: after "[3"
    // it is still '[', which is neither ']' nor a comma.
    readChar(in, last);
    return last;
  }
  char lastChar() const { return last; }

  void readLowerEnd() { readInt(in, lower); }

  /// Returns whether the interval is nondegenerate.
  bool readUpperEnd() {
    int upper = 0;
    const bool read = readInt(in, upper);
    // The difference is taken in 64 bits because two distant ints could overflow. Ends 3 and 4
    // make a nondegenerate interval, 3 and 3 a point, and other pairs are refused.
    nondegenerate = std::int64_t{upper} - lower == 1;
    require(read && (upper == lower || nondegenerate), "Non elementary interval found");
    requireCode();
    return nondegenerate;
  }

  int code() const {
    // Needed for the short form "[3]", which never reaches readUpperEnd. Testing here also makes
    // bad text end in a NotationFailure rather than the runtime_error of intervalCode.
    requireCode();
    return intervalCode(lower, nondegenerate);
  }

  void require(bool condition, const char* complaint) const {
    if (!condition) fail(complaint);
  }

private:
  void requireCode() const {
    if (!hasCode(lower)) fail(noCodeFor(lower));
  }

  [[noreturn]] void fail(const std::string& complaint) const {
    throw NotationFailure(compose(notation, "::operator>>: ", complaint));
  }

  std::istream& in;
  const char* notation;
  char last = ' ';
  int lower = 0;
  bool nondegenerate = false;
};

}  // namespace

int intervalCode(std::int64_t start, bool nondegenerate) {
  if (!hasCode(start)) throw std::runtime_error(noCodeFor(start));
  // The sum is formed in 64 bits and narrowed after the range test. The point 3 gives 6, the
  // interval from 3 to 4 gives 7, and the one from -2 to -1 gives -3.
  return static_cast<int>(2 * start + nondegenerate);
}

std::ostream& operator<<(std::ostream& out, ElementaryOneDimCell axis) {
  const bool open = axis.code & 1;
  return out << (open ? '(' : '[') << lowerEnd(axis.code) << ',' << upperEnd(axis.code)
             << (open ? ')' : ']');
}

std::ostream& operator<<(std::ostream& out, ElementaryInterval axis) {
  return out << '[' << lowerEnd(axis.code) << ',' << upperEnd(axis.code) << ']';
}

std::istream& operator>>(std::istream& in, ElementaryOneDimCell& axis) {
  IntervalText text(in, "ElementaryOneDimCell");
  const char opener = text.nextChar();
  text.require(opener == '[' || opener == '(', "Failed to read '[' or '('");
  text.readLowerEnd();
  // A bracket straight after the lower end closes a point, so "[3]" and "[3,3]" both give code 6.
  if (text.nextChar() != ']') {
    text.require(text.lastChar() == ',', "Failed to read ','");
    if (text.readUpperEnd()) {
      text.require(opener == '(', "'[' followed by a nondegenerate cell found");
    } else {
      text.require(opener == '[', "'(' followed by a degenerate cell found");
    }
    const char closer = text.nextChar();
    text.require(closer == ']' || closer == ')', "Failed to read ']' or ')'");
  }
  axis.code = text.code();
  return in;
}

std::istream& operator>>(std::istream& in, ElementaryInterval& axis) {
  IntervalText text(in, "ElementaryInterval");
  text.require(text.nextChar() == '[', "Failed to read '['");
  text.readLowerEnd();
  if (text.nextChar() != ']') {
    text.require(text.lastChar() == ',', "Failed to read ',' or ']'");
    // The result can be ignored, as a closed interval has the same brackets whether or not it is
    // degenerate.
    text.readUpperEnd();
    text.require(text.nextChar() == ']', "Failed to read ']'");
  }
  axis.code = text.code();
  return in;
}

}  // namespace velmora
