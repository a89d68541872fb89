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

int CompileLambda(const FormContext& cx, CellIndex expr, int target) {
  if (!IsValidDefinition(expr)) return NoResult;
  std::string cName;
  int count = 0;
  CompileFunction(expr, NewSlot, cx.globals, &cName, &count);
  int v = ResultSlot(cx, target);
  EmitBreakpoint(BI_Lambda, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  FormLine(cx.out, cx.indent, "stack [%d] = MakeFunction (%s, %d);", v,
           FunctionValueText(cName, count).c_str(), count);
  if (target == NoValue) {
    FreeSlot(cx.stackBits, v);
    v = NoValue;
  }
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}

int CompileInnerDefun(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) {
    ReportError(E_FormArguments, "Defun");
    return NoResult;
  }
  if (!IsValidDefinition(args)) return NoResult; // a name or parameter that is no symbol
  CellIndex name = Car(args);
  const std::string id = SymbolIdentifier(name), lispName = SymbolName(name);
  RegisterGlobalRef(id, lispName, cx.own, cx.globals, cx.refs, 1);
  std::string cName;
  int count = 0;
  CompileFunction(args, NewSlot, cx.globals, &cName, &count); // its slot is the inner function's
  NoteFunctionName(lispName, 1);
  EmitBreakpoint(BI_Defun, cx.out, cx.indent, cx.depth, SymbolLine(name));
  FormLine(cx.out, cx.indent, "PutLocal (AtomList, %s, MakeFunction (%s, %d));", id.c_str(),
           FunctionValueText(cName, count).c_str(), count);
  if (target == NoValue) return NoValue;
  // As in AutoLISP, the value of a defun is the name of the function.
  int v = ResultSlot(cx, target);
  FormLine(cx.out, cx.indent, "stack [%d] = MakeSymbol (\"%s\");", v,
           CStringText(lispName).c_str());
  return v;
}

// A subform's result in an argument position: NULL when no slot holds it.
static std::string ArgumentText(int slot) {
  return slot < 0 ? std::string("NULL") : "stack [" + std::to_string(slot) + "]";
}

int CompileApply(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "Apply");
    return NoResult;
  }
  int b = ResultSlot(cx, target);
  int o = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(args), NewSlot);
  int l = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(Cdr(args)), NewSlot);
  EmitBreakpoint(BI_Apply, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  FormLine(cx.out, cx.indent, "stack [%d] = LSP_Cons (%s, %s);", b, ArgumentText(o).c_str(),
           ArgumentText(l).c_str());
  if (target == NoValue)
    FormLine(cx.out, cx.indent, "LSP_Eval (stack [%d], NULL);", b);
  else
    FormLine(cx.out, cx.indent, "stack [%d] = LSP_Eval (stack [%d], NULL);", b, b);
  FreeSlot(cx.stackBits, o);
  FreeSlot(cx.stackBits, l);
  int result = b;
  if (target == NoValue) {
    FreeSlot(cx.stackBits, b);
    result = NoValue;
  }
  EmitDebugResult(result, cx.out, cx.indent);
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

int CompileMapcar(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (ListLength(args) < 2) {
    ReportError(E_FormArguments, "mapcar");
    return NoResult;
  }
  std::vector<int> lists;
  for (CellIndex l = Cdr(args); IsPair(l); l = Cdr(l))
    lists.push_back(CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(l), NewSlot));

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
    c = CompileSubform(cx.At(cx.depth + 1, cx.indent), fn, NewSlot);
    variant = WrapsLambda(fn) ? MapDirect : MapTested;
  }

  int r = ResultSlot(cx, target);
  int t = AllocSlot(cx.stackBits, cx.stackHigh);
  EmitBreakpoint(BI_Mapcar, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  bool wanted = target != NoValue;
  int lv = cx.indent;
  if (wanted) {
    FormLine(cx.out, cx.indent, "stack [%d] = NULL;", r);
    FormLine(cx.out, cx.indent, "{");
    FormLine(cx.out, cx.indent + 1, "SymExp* tail = stack+%d;", r);
    lv = cx.indent + 1;
  }

  // The loop head may span lines: no periodic ERRORCHECK inside it.
  SuppressErrorCheck();
  FormLine(cx.out, lv, "while (");
  for (size_t k = 0; k < lists.size(); ++k) {
    if (k > 0) FormLine(cx.out, lv + 2, "&& ");
    EmitFormat(cx.out, "%s != NULL", ArgumentText(lists[k]).c_str());
  }
  std::fputs(") {", cx.out);
  ResumeErrorCheck();
  EmitErrorCheck(cx.out, lv + 1);

  std::string elements; // "x, " for each list's current element
  for (int slot : lists)
    elements += slot < 0 ? std::string("NULL, ")
                         : "stack [" + std::to_string(slot) + "]->Cell.Cons.Car, ";
  std::string function = "GetFunction (stack [" + std::to_string(c) + "])";
  switch (variant) {
    case MapDirect:
      FormLine(cx.out, lv + 1, "stack [%d] = %s (%sEndArgList);", t, function.c_str(),
               elements.c_str());
      break;
    case MapTested:
      FormLine(cx.out, lv + 1, "if (IsFunction (stack [%d])) {", c);
      FormLine(cx.out, lv + 2, "stack [%d] = %s (%sEndArgList);", t, function.c_str(),
               elements.c_str());
      FormLine(cx.out, lv + 1, "} else {");
      FormLine(cx.out, lv + 2, "stack [%d] = LSP_List (stack [%d], %sEndArgList);", t, c,
               elements.c_str());
      FormLine(cx.out, lv + 2, "stack [%d] = LSP_Eval (stack [%d], NULL);", t, t);
      FormLine(cx.out, lv + 1, "}");
      break;
    case MapSpecialForm:
      FormLine(cx.out, lv + 1, "stack [%d] = LSP_List (%sExprPtr, %sEndArgList);", t,
               callee.c_str(), elements.c_str());
      FormLine(cx.out, lv + 1, "stack [%d] = LSP_Eval (stack [%d], NULL);", t, t);
      break;
    case MapBuiltin:
      FormLine(cx.out, lv + 1, "stack [%d] = %s (%sEndArgList);", t, callee.c_str(),
               elements.c_str());
      break;
  }
  if (wanted) {
    FormLine(cx.out, lv + 1, "*tail=LSP_Cons(stack[%d], EndArgList);", t);
    FormLine(cx.out, lv + 1, "tail=&((*tail)->Cell.Cons.Cdr);");
  }
  for (int slot : lists) {
    if (slot >= 0)
      FormLine(cx.out, lv + 1, "stack [%d] = stack [%d]->Cell.Cons.Cdr;", slot, slot);
    else
      EmitNewLine(cx.out, lv + 1); // a constant nil list has no rest to step to
  }
  FormLine(cx.out, lv, "} // mapcar ");
  if (wanted) FormLine(cx.out, cx.indent, "} // mapcar ");

  for (int slot : lists) FreeSlot(cx.stackBits, slot);
  FreeSlot(cx.stackBits, c);
  FreeSlot(cx.stackBits, t);
  int result = r;
  if (!wanted) {
    FreeSlot(cx.stackBits, r);
    result = NoValue;
  }
  EmitDebugResult(result, cx.out, cx.indent);
  return result;
}
