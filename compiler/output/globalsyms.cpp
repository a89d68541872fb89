#include "output/globalsyms.h"

void ReadGlobalSymbols(const std::string&) {}
bool IsGlobalSymbol(const std::string&) { return false; }
