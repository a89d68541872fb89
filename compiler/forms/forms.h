// The form compilers that CompileExpr dispatches to. Each has the
// FormHandler signature of codegen/expr.h and follows its conventions.
#pragma once
#include "codegen/builtins.h"
#include "codegen/expr.h"

#define QVR_FORM_HANDLER(name)                                                               \
  int name(FILE* out, CellIndex expr, int target, SlotBitmap* stackBits, int* stackHigh,     \
           SlotBitmap* intBits, int* intHigh, NameList* globals, NameList* own, NameList* refs, \
           int depth, int indent)

// calls (call.cpp)
QVR_FORM_HANDLER(CompileCall);
QVR_FORM_HANDLER(CompileComputedCall);
// conditionals (conditionals.cpp)
QVR_FORM_HANDLER(CompileAnd);
QVR_FORM_HANDLER(CompileOr);
QVR_FORM_HANDLER(CompileIf);
QVR_FORM_HANDLER(CompileCond);
// loops (loops.cpp)
QVR_FORM_HANDLER(CompileWhile);
QVR_FORM_HANDLER(CompileRepeat);
QVR_FORM_HANDLER(CompileForeach);
QVR_FORM_HANDLER(CompileVlaxFor);
// Whether a head names vlax-for, the runtime's loop over a collection.
bool IsVlaxForName(const std::string& name);
// assignment (assignment.cpp)
QVR_FORM_HANDLER(CompileSetq);
QVR_FORM_HANDLER(CompileSet);
// sequencing, command, inline C (sequencing.cpp)
QVR_FORM_HANDLER(CompileProgn);
QVR_FORM_HANDLER(CompileCommand);
QVR_FORM_HANDLER(CompileInline);
// function values (functions.cpp)
QVR_FORM_HANDLER(CompileLambda);
QVR_FORM_HANDLER(CompileInnerDefun);
QVR_FORM_HANDLER(CompileApply);
QVR_FORM_HANDLER(CompileMapcar);

// Lisp name of a special form for its id ("and", "setq", ...), or nullptr.
const char* SpecialFormName(int id);

// Shared by the form compilers (defined in sequencing.cpp).

// The function context every handler passes on unchanged to its subforms.
#define QVR_FORM_CONTEXT stackBits, stackHigh, intBits, intHigh, globals, own, refs

// One generated line: EmitNewLine at indent, then the formatted text.
void FormLine(FILE* out, int indent, const char* format, ...) __attribute__((format(printf, 3, 4)));

// CompileExpr for a subform whose value goes to target. When a slot was
// asked for and the subform left none (a quoted nil, inline text, a form
// with a reported error), NULL is written into it (a fresh slot for
// NewSlot), so that the caller always gets a slot.
int CompileSubform(FILE* out, CellIndex expr, int target, SlotBitmap* stackBits, int* stackHigh,
                   SlotBitmap* intBits, int* intHigh, NameList* globals, NameList* own,
                   NameList* refs, int depth, int indent);

// Number of elements of a list (the pairs of its spine).
int ListLength(CellIndex list);
// A Symbol cell other than nil.
bool IsNamedSymbol(CellIndex cell);
