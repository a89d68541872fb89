// The form compilers that CompileExpr dispatches to. Each has the
// FormHandler signature of codegen/expr.h and follows its conventions.
#pragma once
#include "codegen/builtins.h"
#include "codegen/expr.h"

// calls (call.cpp)
int CompileCall(const FormContext& cx, CellIndex expr, int target);
int CompileComputedCall(const FormContext& cx, CellIndex expr, int target);
// conditionals (conditionals.cpp)
int CompileAnd(const FormContext& cx, CellIndex expr, int target);
int CompileOr(const FormContext& cx, CellIndex expr, int target);
int CompileIf(const FormContext& cx, CellIndex expr, int target);
int CompileCond(const FormContext& cx, CellIndex expr, int target);
// loops (loops.cpp)
int CompileWhile(const FormContext& cx, CellIndex expr, int target);
int CompileRepeat(const FormContext& cx, CellIndex expr, int target);
int CompileForeach(const FormContext& cx, CellIndex expr, int target);
int CompileVlaxFor(const FormContext& cx, CellIndex expr, int target);
// Whether a head names vlax-for, the runtime's loop over a collection.
bool IsVlaxForName(const std::string& name);
// assignment (assignment.cpp)
int CompileSetq(const FormContext& cx, CellIndex expr, int target);
int CompileSet(const FormContext& cx, CellIndex expr, int target);
// sequencing, command, inline C (sequencing.cpp)
int CompileProgn(const FormContext& cx, CellIndex expr, int target);
int CompileCommand(const FormContext& cx, CellIndex expr, int target);
int CompileInline(const FormContext& cx, CellIndex expr, int target);
// function values (functions.cpp)
int CompileLambda(const FormContext& cx, CellIndex expr, int target);
int CompileInnerDefun(const FormContext& cx, CellIndex expr, int target);
int CompileApply(const FormContext& cx, CellIndex expr, int target);
int CompileMapcar(const FormContext& cx, CellIndex expr, int target);

// Lisp name of a special form for its id ("and", "setq", ...), or nullptr.
const char* SpecialFormName(int id);

// Shared by the form compilers (defined in sequencing.cpp).

// One generated line: EmitNewLine at indent, then the formatted text.
void FormLine(FILE* out, int indent, const char* format, ...) __attribute__((format(printf, 3, 4)));

// CompileExpr for a subform whose value goes to target. When a slot was
// asked for and the subform left none (a quoted nil, inline text, a form
// with a reported error), NULL is written into it (a fresh slot for
// NewSlot), so that the caller always gets a slot.
int CompileSubform(const FormContext& cx, CellIndex expr, int target);

// A Symbol cell other than nil.
bool IsNamedSymbol(CellIndex cell);
