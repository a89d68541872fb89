// Quoted data: constructor statements that rebuild a datum at run time.
#pragma once
#include <cstdio>
#include <string>

#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "reader/cells.h"

extern int QuoteDepth; // -1 outside, 0 in the outermost call

// The text of a real as read, made a C constant: exponent letter d or D as e.
std::string RealCText(const std::string& text);

int CompileQuoted(FILE* out, CellIndex datum, int target, SlotBitmap* stackBits, int* stackHigh,
                  NameList* own, NameList* globals, NameList* refs, int indent);
