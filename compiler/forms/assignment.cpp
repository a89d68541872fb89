// setq and set: PutLocal on a named atom, PutSymbol on a computed one.
#include "codegen/builtins.h"
#include "common/diagnostics.h"
#include "forms/forms.h"

QVR_FORM_HANDLER(CompileSetq) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "SetQ");
    return NoResult;
  }
  // One slot serves every pair; the form's value is the last one assigned.
  int s = target < 0 ? AllocSlot(stackBits, stackHigh) : target;
  int r = s;
  for (; IsPair(args) && IsPair(Cdr(args)); args = Cdr(Cdr(args))) {
    CellIndex symbol = Car(args);
    r = CompileExpr(out, Car(Cdr(args)), s, QVR_FORM_CONTEXT, depth + 1, indent);
    bool nilValue = r == NilConstant;
    if (r < 0) {
      r = s;
      // inline text or a failed form left nothing in the slot
      if (!nilValue) FormLine(out, indent, "stack [%d] = NULL;", r);
    }
    if (!IsNamedSymbol(symbol)) {
      ReportError(E_BadArgumentType, "SetQ");
      return r;
    }
    const std::string& id = SymbolIdentifier(symbol);
    const std::string& name = SymbolName(symbol);
    if (LookupBuiltin(symbol) != BI_UserFunction) ReportWarning(W_BuiltinReassigned, name.c_str());
    RegisterGlobalRef(id, name, own, globals, refs, 1);
    EmitBreakpoint(BI_Setq, out, indent, depth, SymbolLine(symbol));
    if (nilValue) {
      FormLine(out, indent, "PutLocal (AtomList, %s, NULL);", id.c_str());
      if (target != NoValue) {
        FormLine(out, indent, "stack [%d] = NULL;", r);
        EmitDebugResult(r, out, indent);
      }
    } else {
      FormLine(out, indent, "PutLocal (AtomList, %s, stack [%d]);", id.c_str(), r);
      EmitDebugResult(r, out, indent);
    }
    s = r;
  }
  if (IsPair(args)) ReportError(E_FormArguments, "setq"); // a symbol without a value
  if (target == NoValue) {
    FreeSlot(stackBits, r);
    return NoValue;
  }
  return r;
}

QVR_FORM_HANDLER(CompileSet) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "set");
    return NoResult;
  }
  // The value is evaluated before the expression that names the symbol.
  int v = CompileExpr(out, Car(Cdr(args)), target == NoValue ? NewSlot : target, QVR_FORM_CONTEXT,
                      depth + 1, indent);
  int n = CompileExpr(out, Car(args), NewSlot, QVR_FORM_CONTEXT, depth + 1, indent);
  if (n == NilConstant) {
    ReportError(E_BadArgumentType, "Set");
    return NoResult;
  }
  if (n < 0) {
    // inline text or a failed form named nothing
    n = AllocSlot(stackBits, stackHigh);
    FormLine(out, indent, "stack [%d] = NULL;", n);
  }
  EmitBreakpoint(BI_Set, out, indent, depth, SymbolLine(Car(expr)));
  if (v < 0)
    FormLine(out, indent, "PutSymbol (AtomList, GetName (stack [%d]), NULL);", n);
  else
    FormLine(out, indent, "PutSymbol (AtomList, GetName (stack [%d]), stack [%d]);", n, v);
  FreeSlot(stackBits, n);
  if (v < 0 && target != NoValue) {
    // nil was stored directly; the caller still gets its value in a slot
    v = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
    FormLine(out, indent, "stack [%d] = NULL;", v);
  }
  EmitDebugResult(v, out, indent);
  return v;
}
