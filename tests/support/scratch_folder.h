/*
 * Gives a test a private directory on disk, made on construction and deleted on destruction, with
 * files written and read byte for byte in between.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velmora {

/// A fresh temporary folder that goes away with all its files.
class ScratchFolder {
public:
  ScratchFolder() : root(std::filesystem::temp_directory_path() / "velmora-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so `root` then holds the real name.
    if (!mkdtemp(root.data())) throw std::runtime_error("Unable to create " + root);
  }
  // A copy would remove the same folder a second time.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(root); }

  std::string path(const std::string& name = "") const { return root + "/" + name; }

  /// Returns the path of the file.
  std::string write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the semicolon, so the bytes are flushed before the path is
    // returned.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }

  std::string read(const std::string& name) const {
    std::ostringstream bytes;
    // A file that is missing or empty yields an empty string, not an exception.
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return bytes.str();
  }

private:
  std::string root;
};

}  // namespace velmora
