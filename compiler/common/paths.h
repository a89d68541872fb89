// Paths as the compiler reads them: either \ or / separates components.
#pragma once
#include <string>

// Where the last component of path begins: after its last separator, else 0.
inline size_t BaseNameStart(const std::string& path) {
  size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? 0 : sep + 1;
}
