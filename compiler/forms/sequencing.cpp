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

int CompileSubform(FILE* out, CellIndex expr, int target, SlotBitmap* stackBits, int* stackHigh,
                   SlotBitmap* intBits, int* intHigh, NameList* globals, NameList* own,
                   NameList* refs, int depth, int indent) {
  int r = CompileExpr(out, expr, target, QVR_FORM_CONTEXT, depth, indent);
  if (target == NoValue || r >= 0) return r;
  // No slot holds the value: the generated code must not read an unset one.
  int slot = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
  FormLine(out, indent, "stack [%d] = NULL;", slot);
  return slot;
}

int ListLength(CellIndex list) {
  int n = 0;
  for (; IsPair(list); list = Cdr(list)) ++n;
  return n;
}

bool IsNamedSymbol(CellIndex cell) { return cell != NilCell && Kind(cell) == Symbol; }

QVR_FORM_HANDLER(CompileProgn) {
  FormLine(out, indent, "{/* progn */");
  EmitBreakpoint(BI_Progn, out, indent + 1, depth, SymbolLine(Car(expr)));
  int v = NoValue;
  CellIndex forms = Cdr(expr);
  if (!IsPair(forms)) {
    if (target != NoValue) {
      v = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
      FormLine(out, indent + 1, "stack [%d] = NULL;", v);
    }
  } else {
    for (; IsPair(Cdr(forms)); forms = Cdr(forms)) {
      int r = CompileExpr(out, Car(forms), NoValue, QVR_FORM_CONTEXT, depth + 1, indent + 1);
      if (r != target) FreeSlot(stackBits, r);
    }
    v = CompileSubform(out, Car(forms), target, QVR_FORM_CONTEXT, depth + 1, indent + 1);
  }
  FormLine(out, indent, "} /* progn */");
  if (target == NoValue) {
    FreeSlot(stackBits, v);
    v = NoValue;
  }
  EmitDebugResult(v, out, indent);
  return v;
}

QVR_FORM_HANDLER(CompileCommand) {
  EmitBreakpoint(BI_Command, out, indent, depth, SymbolLine(Car(expr)));
  int a = target >= 0 ? target : NewSlot;
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) FormLine(out, indent, "LSP_Command (EndArgList);");
  for (; IsPair(args); args = Cdr(args)) {
    int r = CompileExpr(out, Car(args), a, QVR_FORM_CONTEXT, depth + 1, indent);
    if (r == NilConstant)
      FormLine(out, indent, "LSP_Command(NULL, EndArgList);");
    else if (r >= 0)
      FormLine(out, indent, "LSP_Command(stack [%d], EndArgList);", r);
    // any other code (inline text, an error) gave no value to pass on
    if (target < 0) FreeSlot(stackBits, r);
  }
  int v = NoValue;
  if (target != NoValue) {
    v = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
    FormLine(out, indent, "stack [%d] = NULL; // ?", v);
  }
  EmitDebugResult(v, out, indent);
  return v;
}

QVR_FORM_HANDLER(CompileInline) {
  CellIndex args = Cdr(expr);
  if (IsPair(args) && Kind(Car(args)) == String) std::fprintf(out, "\n    %s", CellText(Car(args)).c_str());
  return NoResult;
}
