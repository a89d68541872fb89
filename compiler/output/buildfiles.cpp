#include "output/buildfiles.h"

void WriteBuildFiles() {}
std::string StripExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}
