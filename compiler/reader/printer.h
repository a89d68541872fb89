// Writing read data back as text: in full, and abbreviated in comment lines.
#pragma once
#include <cstdio>

#include "reader/cells.h"

void PrintDatum(FILE* out, CellIndex cell);
// indent >= 0 begins a "// " line in generated C; negative only writes the datum.
void PrintComment(FILE* out, CellIndex cell, int indent);
void PrintAbbreviated(FILE* out, CellIndex rest);
