// progn, command and inline C, and the small helpers that every form
// compiler shares.
#include <cstdarg>

#include "common/diagnostics.h"
#include "forms/forms.h"
#include "reader/cells.h"

void FormLine(FILE* out, int indent, const char* format, ...) {
  EmitNewLine(out, indent);
  va_list args;
  va_start(args, format);
  EmitFormatV(out, format, args);
  va_end(args);
}

int CompileSubform(const FormContext& cx, CellIndex expr, int target) {
  int r = CompileExpr(cx, expr, target);
  if (target == NoValue || r >= 0) return r;
  // No slot holds the value: the generated code must not read an unset one.
  int slot = ResultSlot(cx, target);
  FormLine(cx.out, cx.indent, "stack [%d] = NULL;", slot);
  return slot;
}

bool IsNamedSymbol(CellIndex cell) { return cell != NilCell && Kind(cell) == Symbol; }

int CompileProgn(const FormContext& cx, CellIndex expr, int target) {
  FormLine(cx.out, cx.indent, "{/* progn */");
  EmitBreakpoint(BI_Progn, cx.out, cx.indent + 1, cx.depth, SymbolLine(Car(expr)));
  int v = NoValue;
  CellIndex forms = Cdr(expr);
  if (!IsPair(forms)) {
    if (target != NoValue) {
      v = ResultSlot(cx, target);
      FormLine(cx.out, cx.indent + 1, "stack [%d] = NULL;", v);
    }
  } else {
    for (; IsPair(Cdr(forms)); forms = Cdr(forms)) {
      int r = CompileExpr(cx.At(cx.depth + 1, cx.indent + 1), Car(forms), NoValue);
      if (r != target) FreeSlot(cx.stackBits, r);
    }
    v = CompileSubform(cx.At(cx.depth + 1, cx.indent + 1), Car(forms), target);
  }
  FormLine(cx.out, cx.indent, "} /* progn */");
  if (target == NoValue) {
    FreeSlot(cx.stackBits, v);
    v = NoValue;
  }
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}

int CompileCommand(const FormContext& cx, CellIndex expr, int target) {
  EmitBreakpoint(BI_Command, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  int a = target >= 0 ? target : NewSlot;
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) FormLine(cx.out, cx.indent, "LSP_Command (EndArgList);");
  for (; IsPair(args); args = Cdr(args)) {
    int r = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(args), a);
    if (r == NilConstant)
      FormLine(cx.out, cx.indent, "LSP_Command(NULL, EndArgList);");
    else if (r >= 0)
      FormLine(cx.out, cx.indent, "LSP_Command(stack [%d], EndArgList);", r);
    // any other code (inline text, an error) gave no value to pass on
    if (target < 0) FreeSlot(cx.stackBits, r);
  }
  int v = NoValue;
  if (target != NoValue) {
    v = ResultSlot(cx, target);
    FormLine(cx.out, cx.indent, "stack [%d] = NULL; // ?", v);
  }
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}

int CompileInline(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (IsPair(args) && Kind(Car(args)) == String)
    std::fprintf(cx.out, "\n    %s", CellText(Car(args)).c_str());
  return NoResult;
}
