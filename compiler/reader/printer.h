// Writing read data back as text.
#pragma once
#include <cstdio>
#include <string>

#include "reader/cells.h"

void PrintDatum(FILE* out, CellIndex cell);
std::string AtomText(CellIndex cell); // as PrintDatum writes an atom; empty for reader tokens
