// Functions as values: lambda, a defun inside a function, apply and mapcar.
#include <strings.h>

#include <string>
#include <vector>

#include "codegen/builtins.h"
#include "codegen/ctext.h"
#include "codegen/function.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "forms/forms.h"

const char* SpecialFormName(int id) {
  if (id < 0 || id >= BuiltinIdCount || !(BuiltinTable[id].flags & BF_SPECIAL)) return nullptr;
  return BuiltinTable[id].lispName;
}

QVR_FORM_HANDLER(CompileLambda) {
  if (!IsValidDefinition(expr)) return NoResult;
  std::string cName;
  int count = 0;
  CompileFunction(expr, NewSlot, globals, &cName, &count);
  int v = target < 0 ? AllocSlot(stackBits, stackHigh) : target;
  EmitBreakpoint(BI_Lambda, out, indent, depth, SymbolLine(Car(expr)));
  FormLine(out, indent, "stack [%d] = MakeFunction (%s, %d);", v,
           FunctionValueText(cName, count).c_str(), count);
  if (target == NoValue) {
    FreeSlot(stackBits, v);
    v = NoValue;
  }
  EmitDebugResult(v, out, indent);
  return v;
}

QVR_FORM_HANDLER(CompileInnerDefun) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) {
    ReportError(E_FormArguments, "Defun");
    return NoResult;
  }
  if (!IsValidDefinition(args)) return NoResult; // a name or parameter that is no symbol
  CellIndex name = Car(args);
  const std::string id = SymbolIdentifier(name), lispName = SymbolName(name);
  RegisterGlobalRef(id, lispName, own, globals, refs, 1);
  std::string cName;
  int count = 0;
  CompileFunction(args, NewSlot, globals, &cName, &count); // its slot is the inner function's
  NoteFunctionName(lispName, 1);
  EmitBreakpoint(BI_Defun, out, indent, depth, SymbolLine(name));
  FormLine(out, indent, "PutLocal (AtomList, %s, MakeFunction (%s, %d));", id.c_str(),
           FunctionValueText(cName, count).c_str(), count);
  if (target == NoValue) return NoValue;
  // As in AutoLISP, the value of a defun is the name of the function.
  int v = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
  FormLine(out, indent, "stack [%d] = MakeSymbol (\"%s\");", v, CStringText(lispName).c_str());
  return v;
}

// A subform's result in an argument position: NULL when no slot holds it.
static std::string ArgumentText(int slot) {
  return slot < 0 ? std::string("NULL") : "stack [" + std::to_string(slot) + "]";
}

QVR_FORM_HANDLER(CompileApply) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "Apply");
    return NoResult;
  }
  int b = target < 0 ? AllocSlot(stackBits, stackHigh) : target;
  int o = CompileExpr(out, Car(args), NewSlot, QVR_FORM_CONTEXT, depth + 1, indent);
  int l = CompileExpr(out, Car(Cdr(args)), NewSlot, QVR_FORM_CONTEXT, depth + 1, indent);
  EmitBreakpoint(BI_Apply, out, indent, depth, SymbolLine(Car(expr)));
  FormLine(out, indent, "stack [%d] = LSP_Cons (%s, %s);", b, ArgumentText(o).c_str(),
           ArgumentText(l).c_str());
  if (target == NoValue)
    FormLine(out, indent, "LSP_Eval (stack [%d], NULL);", b);
  else
    FormLine(out, indent, "stack [%d] = LSP_Eval (stack [%d], NULL);", b, b);
  FreeSlot(stackBits, o);
  FreeSlot(stackBits, l);
  int result = b;
  if (target == NoValue) {
    FreeSlot(stackBits, b);
    result = NoValue;
  }
  EmitDebugResult(result, out, indent);
  return result;
}

enum MapcarVariant { MapSpecialForm, MapBuiltin, MapDirect, MapTested };

// (quote x), and under /x (function x): the quoted datum, or 0.
static CellIndex QuotedDatum(CellIndex form) {
  if (!IsPair(form) || !IsNamedSymbol(Car(form)) || LookupBuiltin(Car(form)) != BI_Quote) return 0;
  return IsPair(Cdr(form)) ? Car(Cdr(form)) : 0;
}

// A form whose second element is a lambda expression, as in
// (quote (lambda ...)) or (function (lambda ...)): its value is taken to be
// a compiled function, which can be called without a test.
static bool WrapsLambda(CellIndex form) {
  if (!IsPair(form) || !IsPair(Cdr(form))) return false;
  CellIndex second = Car(Cdr(form));
  return IsPair(second) && IsNamedSymbol(Car(second)) &&
         strcasecmp(SymbolName(Car(second)).c_str(), "lambda") == 0;
}

QVR_FORM_HANDLER(CompileMapcar) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "mapcar");
    return NoResult;
  }
  std::vector<int> lists;
  for (CellIndex l = Cdr(args); IsPair(l); l = Cdr(l))
    lists.push_back(CompileExpr(out, Car(l), NewSlot, QVR_FORM_CONTEXT, depth + 1, indent));

  CellIndex fn = Car(args);
  CellIndex quoted = QuotedDatum(fn);
  MapcarVariant variant = MapTested;
  std::string callee; // built-in runtime function, or the special form's name
  int c = NoResult;   // slot of a computed function
  int id = quoted != 0 && IsNamedSymbol(quoted) ? LookupBuiltin(quoted) : BI_UserFunction;
  if (id != BI_UserFunction) {
    const char* special = SpecialFormName(id);
    variant = special ? MapSpecialForm : MapBuiltin;
    callee = special ? special : BuiltinCName(id);
  }
  if (callee.empty()) { // not a built-in, or one without a runtime function (special)
    c = CompileSubform(out, fn, NewSlot, QVR_FORM_CONTEXT, depth + 1, indent);
    variant = WrapsLambda(fn) ? MapDirect : MapTested;
  }

  int r = target < 0 ? AllocSlot(stackBits, stackHigh) : target;
  int t = AllocSlot(stackBits, stackHigh);
  EmitBreakpoint(BI_Mapcar, out, indent, depth, SymbolLine(Car(expr)));
  bool wanted = target != NoValue;
  int lv = indent;
  if (wanted) {
    FormLine(out, indent, "stack [%d] = NULL;", r);
    FormLine(out, indent, "{");
    FormLine(out, indent + 1, "SymExp* tail = stack+%d;", r);
    lv = indent + 1;
  }

  // The loop head may span lines: no periodic ERRORCHECK inside it.
  SuppressErrorCheck();
  FormLine(out, lv, "while (");
  for (size_t k = 0; k < lists.size(); ++k) {
    if (k > 0) FormLine(out, lv + 2, "&& ");
    EmitFormat(out, "%s != NULL", ArgumentText(lists[k]).c_str());
  }
  std::fputs(") {", out);
  ResumeErrorCheck();
  EmitErrorCheck(out, lv + 1);

  std::string elements; // "x, " for each list's current element
  for (int slot : lists)
    elements += slot < 0 ? std::string("NULL, ")
                         : "stack [" + std::to_string(slot) + "]->Cell.Cons.Car, ";
  std::string function = "GetFunction (stack [" + std::to_string(c) + "])";
  switch (variant) {
    case MapDirect:
      FormLine(out, lv + 1, "stack [%d] = %s (%sEndArgList);", t, function.c_str(),
               elements.c_str());
      break;
    case MapTested:
      FormLine(out, lv + 1, "if (IsFunction (stack [%d])) {", c);
      FormLine(out, lv + 2, "stack [%d] = %s (%sEndArgList);", t, function.c_str(),
               elements.c_str());
      FormLine(out, lv + 1, "} else {");
      FormLine(out, lv + 2, "stack [%d] = LSP_List (stack [%d], %sEndArgList);", t, c,
               elements.c_str());
      FormLine(out, lv + 2, "stack [%d] = LSP_Eval (stack [%d], NULL);", t, t);
      FormLine(out, lv + 1, "}");
      break;
    case MapSpecialForm:
      FormLine(out, lv + 1, "stack [%d] = LSP_List (%sExprPtr, %sEndArgList);", t,
               callee.c_str(), elements.c_str());
      FormLine(out, lv + 1, "stack [%d] = LSP_Eval (stack [%d], NULL);", t, t);
      break;
    case MapBuiltin:
      FormLine(out, lv + 1, "stack [%d] = %s (%sEndArgList);", t, callee.c_str(),
               elements.c_str());
      break;
  }
  if (wanted) {
    FormLine(out, lv + 1, "*tail=LSP_Cons(stack[%d], EndArgList);", t);
    FormLine(out, lv + 1, "tail=&((*tail)->Cell.Cons.Cdr);");
  }
  for (int slot : lists) {
    if (slot >= 0)
      FormLine(out, lv + 1, "stack [%d] = stack [%d]->Cell.Cons.Cdr;", slot, slot);
    else
      EmitNewLine(out, lv + 1); // a constant nil list has no rest to step to
  }
  FormLine(out, lv, "} // mapcar ");
  if (wanted) FormLine(out, indent, "} // mapcar ");

  for (int slot : lists) FreeSlot(stackBits, slot);
  FreeSlot(stackBits, c);
  FreeSlot(stackBits, t);
  int result = r;
  if (!wanted) {
    FreeSlot(stackBits, r);
    result = NoValue;
  }
  EmitDebugResult(result, out, indent);
  return result;
}
