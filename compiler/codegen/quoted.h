// Quoted data: constructor statements that rebuild a datum at run time.
#pragma once
#include <cstdio>

#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "reader/cells.h"

extern int QuoteDepth; // -1 outside, 0 in the outermost call

int CompileQuoted(FILE* out, CellIndex datum, int target, SlotBitmap* stackBits, int* stackHigh,
                  NameList* own, NameList* globals, NameList* refs, int indent);
