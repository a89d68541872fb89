// Compiling small Lisp snippets in-process, for tests of generated text.
#pragma once
#include <string>

#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "reader/cells.h"

// Puts every process-wide setting and list of the compiler back to its
// start-of-run state (default switches, no globals, counters at zero).
void ResetCompilerState();

// Resets the cell memory and reads the first form of text.
CellIndex ReadSnippet(const std::string& text);

struct SnippetFunction {
  SlotBitmap stackBits, intBits;
  int stackHigh = -1, intHigh = -1;
  NameList own, refs;
  SnippetFunction() { intBits.words = IntStackWords; }
};

// Reads the first form of text and compiles it with CompileExpr as a
// statement of a function body (depth and indent as given) into a scratch
// stream; returns the text written. *result receives CompileExpr's result.
std::string CompileSnippet(const std::string& text, int target, SnippetFunction* fn = nullptr,
                           int* result = nullptr, int depth = 1, int indent = 1);
