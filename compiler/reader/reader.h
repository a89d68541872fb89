// The reader: AutoLISP text into cells, one top-level datum at a time.
#pragma once
#include <cstdio>

#include "reader/cells.h"

extern int CurrentChar; // one-character lookahead, -1 at the end of the input
extern int LineNumber;

// Starts reading a stream; prints "Reading file %s.\n" with displayName.
void BeginSource(FILE* in, const char* displayName);
// One top-level datum; 0 at end of input or after an error (see FormError).
CellIndex ReadForm();
CellIndex ReadDatum();
CellIndex ReadToken();
int ReadChar();
void SkipLine();
