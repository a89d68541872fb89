// The expression compiler and the signature shared by every form compiler.
#pragma once
#include <cstdio>

#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "reader/cells.h"

// out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own,
// refs, depth, indent -> the slot that holds the value, or a slot code.
using FormHandler = int (*)(FILE* out, CellIndex expr, int target, SlotBitmap* stackBits,
                            int* stackHigh, SlotBitmap* intBits, int* intHigh, NameList* globals,
                            NameList* own, NameList* refs, int depth, int indent);

int CompileExpr(FILE* out, CellIndex expr, int target, SlotBitmap* stackBits, int* stackHigh,
                SlotBitmap* intBits, int* intHigh, NameList* globals, NameList* own,
                NameList* refs, int depth, int indent);
