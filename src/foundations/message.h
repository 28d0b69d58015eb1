// Building the texts of messages.
#pragma once

#include <sstream>
#include <string>

namespace velmora {

/// Appends `value` as an output stream would write it.
template <class T>
std::string& appendToString(std::string& text, const T& value) {
  std::ostringstream formatted;
  formatted << value;
  return text += formatted.str();
}

/// The pieces, written one after the other.
template <class... Pieces>
std::string compose(const Pieces&... pieces) {
  std::string text;
  (appendToString(text, pieces), ...);
  return text;
}

}  // namespace velmora
