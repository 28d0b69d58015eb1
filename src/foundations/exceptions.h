#pragma once

#include <ios>
#include <stdexcept>
#include <string>

namespace velmora {

/// The input is not of the embedding dimension being tried, or no engine serves that dimension.
class EmbDimException : public std::out_of_range {
public:
  explicit EmbDimException(const std::string& message) : std::out_of_range(message) {}
};

/// An elementary cube that has to be full-dimensional is not.
class DimException : public std::out_of_range {
public:
  explicit DimException(const std::string& message) : std::out_of_range(message) {}
};

/// A malformed interval. Unlike its base, it adds nothing to the message that it is given.
class NotationFailure : public std::ios_base::failure {
public:
  explicit NotationFailure(const std::string& message)
      : std::ios_base::failure(message), text(message) {}

  const char* what() const noexcept override { return text.what(); }

private:
  std::runtime_error text;  // A string that can be copied without throwing.
};

}  // namespace velmora
