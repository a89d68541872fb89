// The expression compiler and the signature shared by every form compiler.
#pragma once
#include <cstdio>

#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "reader/cells.h"

// What a form compiler works with: the function's output and its slots
// and names (shared by every copy), and the form's nesting depth and
// indent (its own). A subform gets a copy through At.
struct FormContext {
  FILE* out;
  SlotBitmap* stackBits;
  int* stackHigh; // high-water mark of stackBits
  SlotBitmap* intBits;
  int* intHigh;
  NameList* globals;
  NameList* own;
  NameList* refs;
  int depth;
  int indent;

  FormContext At(int atDepth, int atIndent) const {
    FormContext c = *this;
    c.depth = atDepth;
    c.indent = atIndent;
    return c;
  }
};

// context, form, target -> the slot that holds the value, or a slot code.
using FormHandler = int (*)(const FormContext& cx, CellIndex expr, int target);

int CompileExpr(const FormContext& cx, CellIndex expr, int target);

// The slot a form's value goes to: the target, else a fresh one, also when
// no value is wanted (NoValue). A form that needs a slot for its work
// either way (and, or, setq, apply, mapcar) then frees it at its end; one
// that writes no value when none is wanted returns NoValue before asking.
int ResultSlot(const FormContext& cx, int target);
