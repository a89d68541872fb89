#include "reader/mangle.h"

std::string MangleName(const std::string& raw) { return raw; }
