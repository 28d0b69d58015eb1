// The three reads that all the text notations are made of. They set a stream's flags as `>>` does,
// but a read that fails leaves its variable alone, and putting back never clears the end of input.
// They work on the stream's buffer directly, as a text file can hold millions of numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <utility>

namespace velmora {

inline constexpr int endOfInput = std::char_traits<char>::eof();

constexpr bool isDigit(int c) {
  return c >= '0' && c <= '9';
}
constexpr bool isSign(int c) {
  return c == '+' || c == '-';
}
constexpr bool isSpace(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Skips white space and returns the next character without taking it. If there is none, or the
/// stream has failed already, fails the stream and returns `endOfInput`.
inline int peekPastSpace(std::istream& in) {
  if (!in.good()) {
    in.setstate(std::ios::failbit);
    return endOfInput;
  }
  int c = in.rdbuf()->sgetc();
  while (isSpace(c)) c = in.rdbuf()->snextc();
  if (c == endOfInput) in.setstate(std::ios::eofbit | std::ios::failbit);
  return c;
}

/// Reads the next character that is not white space; false if there is none.
inline bool readChar(std::istream& in, char& target) {
  if (peekPastSpace(in) == endOfInput) return false;
  target = static_cast<char>(in.rdbuf()->sbumpc());
  return true;
}

/// Reads white space, an optional sign and digits; false if they are not there or exceed an int.
inline bool readInt(std::istream& in, int& target) {
  int c = peekPastSpace(in);
  if (c == endOfInput) return false;
  const int sign = c == '-' ? -1 : 1;
  if (isSign(c)) c = in.rdbuf()->snextc();

  constexpr std::int64_t beyondInt = std::int64_t{1} << 32;
  const bool hasDigits = isDigit(c);
  std::int64_t magnitude = 0;
  for (; isDigit(c); c = in.rdbuf()->snextc()) {
    magnitude = std::min(10 * magnitude + (c - '0'), beyondInt);
  }

  if (c == endOfInput) in.setstate(std::ios::eofbit);
  if (!hasDigits || !std::in_range<int>(sign * magnitude)) {
    in.setstate(std::ios::failbit);
    return false;
  }
  target = static_cast<int>(sign * magnitude);
  return true;
}

/// Returns the character just read to the input. Does nothing if the read found none.
inline void putBack(std::istream& in) {
  if (in.good()) in.unget();
}

}  // namespace velmora
