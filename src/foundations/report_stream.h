#pragma once

#include <fstream>
#include <iostream>

namespace velmora {

/// A file stream that writes to standard output as well, and to neither while it is not `enabled`.
/// A file that is not open, or has failed, does not keep the text from standard output.
class ofstreamcout : public std::ofstream {
public:
  bool enabled = false;

  std::ostream& file() { return *this; }
};

template <class T>
ofstreamcout& operator<<(ofstreamcout& out, const T& value) {
  if (out.enabled) {
    out.file() << value;
    std::cout << value;
  }
  return out;
}

inline ofstreamcout& operator<<(ofstreamcout& out, std::ostream& (*manipulator)(std::ostream&)) {
  if (out.enabled) {
    manipulator(std::cout);
    manipulator(out.file());
  }
  return out;
}

/// The program's report. As an inline variable it is constructed before, and destroyed after,
/// every static object defined below an include of this header, whatever the link order.
inline ofstreamcout fcout;

}  // namespace velmora
