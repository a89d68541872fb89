// Comment lines of generated C that show the source form, abbreviated.
#pragma once
#include <cstdio>

#include "reader/cells.h"

// indent >= 0 begins a "// " line in generated C; negative only writes the datum.
void PrintComment(FILE* out, CellIndex cell, int indent);
void PrintAbbreviated(FILE* out, CellIndex rest);
