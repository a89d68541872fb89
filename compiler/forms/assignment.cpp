// setq and set: PutLocal on a named atom, PutSymbol on a computed one.
#include "codegen/builtins.h"
#include "common/diagnostics.h"
#include "forms/forms.h"

int CompileSetq(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "SetQ");
    return NoResult;
  }
  // One slot serves every pair; the form's value is the last one assigned.
  int s = ResultSlot(cx, target);
  int r = s;
  for (; IsPair(args) && IsPair(Cdr(args)); args = Cdr(Cdr(args))) {
    CellIndex symbol = Car(args);
    r = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(Cdr(args)), s);
    bool nilValue = r == NilConstant;
    if (r < 0) {
      r = s;
      // inline text or a failed form left nothing in the slot
      if (!nilValue) FormLine(cx.out, cx.indent, "stack [%d] = NULL;", r);
    }
    if (!IsNamedSymbol(symbol)) {
      ReportError(E_BadArgumentType, "SetQ");
      return r;
    }
    const std::string& id = SymbolIdentifier(symbol);
    const std::string& name = SymbolName(symbol);
    if (LookupBuiltin(symbol) != BI_UserFunction) ReportWarning(W_BuiltinReassigned, name.c_str());
    RegisterGlobalRef(id, name, cx.own, cx.globals, cx.refs, 1);
    EmitBreakpoint(BI_Setq, cx.out, cx.indent, cx.depth, SymbolLine(symbol));
    if (nilValue) {
      FormLine(cx.out, cx.indent, "PutLocal (AtomList, %s, NULL);", id.c_str());
      if (target != NoValue) {
        FormLine(cx.out, cx.indent, "stack [%d] = NULL;", r);
        EmitDebugResult(r, cx.out, cx.indent);
      }
    } else {
      FormLine(cx.out, cx.indent, "PutLocal (AtomList, %s, stack [%d]);", id.c_str(), r);
      EmitDebugResult(r, cx.out, cx.indent);
    }
    s = r;
  }
  if (IsPair(args)) ReportError(E_FormArguments, "setq"); // a symbol without a value
  if (target == NoValue) {
    FreeSlot(cx.stackBits, r);
    return NoValue;
  }
  return r;
}

int CompileSet(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "set");
    return NoResult;
  }
  // The value is evaluated before the expression that names the symbol.
  int v = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(Cdr(args)),
                      target == NoValue ? NewSlot : target);
  int n = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(args), NewSlot);
  if (n == NilConstant) {
    ReportError(E_BadArgumentType, "Set");
    return NoResult;
  }
  if (n < 0) {
    // inline text or a failed form named nothing
    n = AllocSlot(cx.stackBits, cx.stackHigh);
    FormLine(cx.out, cx.indent, "stack [%d] = NULL;", n);
  }
  EmitBreakpoint(BI_Set, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  if (v < 0)
    FormLine(cx.out, cx.indent, "PutSymbol (AtomList, GetName (stack [%d]), NULL);", n);
  else
    FormLine(cx.out, cx.indent, "PutSymbol (AtomList, GetName (stack [%d]), stack [%d]);", n, v);
  FreeSlot(cx.stackBits, n);
  if (v < 0 && target != NoValue) {
    // nil was stored directly; the caller still gets its value in a slot
    v = ResultSlot(cx, target);
    FormLine(cx.out, cx.indent, "stack [%d] = NULL;", v);
  }
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}
