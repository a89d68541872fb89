// Calls: of built-ins (a runtime function), of user functions (through the
// atom table, or directly under /f), and of computed function values.
#include <string>
#include <vector>

#include "codegen/builtins.h"
#include "codegen/definitions.h"
#include "codegen/quoted.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "forms/forms.h"
#include "reader/reader.h"

// An argument that holds no slot (nil of a quoted empty list, inline text)
// is passed as NULL.
static void WriteArgument(FILE* out, int slot) {
  if (slot >= 0)
    EmitFormat(out, "stack [%d]", slot);
  else
    std::fputs("NULL", out);
}

// Argument slots separated by ", ", then EndArgList and ");".
static void WriteArgumentTail(FILE* out, const std::vector<int>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    WriteArgument(out, args[i]);
    std::fputs(", ", out);
  }
  std::fputs("EndArgList);", out);
}

static std::vector<int> CompileArguments(const FormContext& cx, CellIndex list) {
  std::vector<int> args;
  for (; IsPair(list); list = Cdr(list))
    args.push_back(CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(list), NewSlot));
  return args;
}

// trace and untrace are special forms: their arguments are the symbols
// themselves, passed as quoted data.
static std::vector<int> QuotedArguments(const FormContext& cx, CellIndex list) {
  std::vector<int> args;
  for (; IsPair(list); list = Cdr(list))
    args.push_back(CompileQuoted(cx.out, Car(list), NewSlot, cx.stackBits, cx.stackHigh, cx.own,
                                 cx.globals, cx.refs, cx.indent));
  return args;
}

// (special ...) under /x has no runtime function: it is ignored with a
// warning and stands for nil.
static int CompileIgnoredSpecial(const FormContext& cx, int target) {
  ReportWarning(W_SpecialIgnored, nullptr);
  if (target == NoValue) return NoValue;
  int slot = ResultSlot(cx, target);
  EmitNewLine(cx.out, cx.indent);
  EmitFormat(cx.out, "stack [%d] = NULL;", slot);
  return slot;
}

int CompileCall(const FormContext& cx, CellIndex expr, int target) {
  CellIndex head = Car(expr);
  if (head == NilCell || Kind(head) != Symbol) return CompileComputedCall(cx, expr, target);
  int id = LookupBuiltin(head);
  if (id == BI_Special) return CompileIgnoredSpecial(cx, target);
  int line = SymbolLine(head);
  const std::string identifier = SymbolIdentifier(head);

  enum { BuiltinForm, DirectForm, IndirectForm } form;
  std::string callee;
  if (id != BI_UserFunction) {
    form = BuiltinForm;
    callee = BuiltinCName(id);
  } else if (CompilerSettings.inlineCalls && identifier.compare(0, 10, "Lambda____") != 0 &&
             IsDirectCallee(identifier, ListLength(Cdr(expr)))) {
    // Only a function that the run defines once, with this many arguments:
    // any other call must find the definition that holds at run time.
    form = DirectForm;
    callee = identifier;
  } else {
    form = IndirectForm;
    callee = "GetLocal (AtomList, " + identifier + ")";
    RegisterGlobalRef(identifier, SymbolName(head), cx.own, cx.globals, cx.refs, 1);
    NoteFunctionName(SymbolName(head), 0);
  }

  const bool traceForm = (BuiltinTable[id].flags & BF_QUOTES) != 0;
  std::vector<int> args =
      traceForm ? QuotedArguments(cx, Cdr(expr)) : CompileArguments(cx, Cdr(expr));
  int f = AllocSlot(cx.stackBits, cx.stackHigh);
  for (int a : args) FreeSlot(cx.stackBits, a);
  // No slot for a value nobody wants: the call is written as a statement.
  int r = target == NoValue ? NoValue : ResultSlot(cx, target);

  switch (form) {
    case BuiltinForm:
      EmitBreakpoint(id, cx.out, cx.indent, cx.depth, line);
      EmitNewLine(cx.out, cx.indent);
      if (r != NoValue) EmitFormat(cx.out, "stack [%d] = ", r);
      EmitFormat(cx.out, "%s (", callee.c_str());
      WriteArgumentTail(cx.out, args);
      break;
    case DirectForm:
      EmitNewLine(cx.out, cx.indent);
      if (r >= 0)
        EmitFormat(cx.out, "stack[%d]=userFunc_%s(", r, callee.c_str());
      else
        EmitFormat(cx.out, "userFunc_%s(", callee.c_str());
      WriteArgumentTail(cx.out, args);
      break;
    case IndirectForm:
      EmitBreakpoint(UserCallBreakpointId, cx.out, cx.indent, cx.depth, line);
      EmitNewLine(cx.out, cx.indent);
      EmitFormat(cx.out, "stack [%d] = %s;", f, callee.c_str());
      // One C statement over several lines: no periodic check inside it.
      SuppressErrorCheck();
      EmitNewLine(cx.out, cx.indent);
      EmitFormat(cx.out, "if (stack [%d]) {", f);
      EmitNewLine(cx.out, cx.indent + 1);
      EmitFormat(cx.out, "if (IsFunction (stack [%d])) {", f);
      EmitNewLine(cx.out, cx.indent + 2);
      EmitFormat(cx.out, "SymExp (*f)() = GetFunction (stack [%d]);", f);
      EmitNewLine(cx.out, cx.indent + 2);
      if (r == NoValue)
        std::fputs("/* side effect */ f (", cx.out);
      else
        EmitFormat(cx.out, "stack [%d] = f (", r);
      WriteArgumentTail(cx.out, args);
      EmitNewLine(cx.out, cx.indent + 1);
      std::fputs("} else {", cx.out);
      EmitNewLine(cx.out, cx.indent + 2);
      EmitFormat(cx.out, "stack [%d] = LSP_List (stack [%d], ", f, f);
      WriteArgumentTail(cx.out, args);
      EmitNewLine(cx.out, cx.indent + 2);
      if (r != NoValue) EmitFormat(cx.out, "stack [%d] = ", r);
      EmitFormat(cx.out, "LSP_Eval (stack [%d], NULL);", f);
      EmitNewLine(cx.out, cx.indent + 1);
      std::fputs("}", cx.out);
      EmitNewLine(cx.out, cx.indent);
      std::fputs("} else", cx.out);
      EmitNewLine(cx.out, cx.indent + 1);
      if (r != NoValue) EmitFormat(cx.out, "stack [%d] = ", r);
      EmitFormat(cx.out, "LSP_Invoke (AtomList [%s].Name, ", identifier.c_str());
      WriteArgumentTail(cx.out, args);
      break;
  }

  FreeSlot(cx.stackBits, f);
  if (form == IndirectForm) ResumeErrorCheck();
  EmitDebugResult(r, cx.out, cx.indent);
  return r;
}

int CompileComputedCall(const FormContext& cx, CellIndex expr, int target) {
  int v = CompileExpr(cx.At(cx.depth + 1, cx.indent), Car(expr), NewSlot);
  if (v < 0) {
    // A head without a slot (nil of a quoted empty list): the function value
    // is nil, held in a slot like any other.
    v = AllocSlot(cx.stackBits, cx.stackHigh);
    EmitNewLine(cx.out, cx.indent);
    EmitFormat(cx.out, "stack [%d] = NULL;", v);
  }
  std::vector<int> args = CompileArguments(cx, Cdr(expr));
  int l = AllocSlot(cx.stackBits, cx.stackHigh);
  for (int a : args) FreeSlot(cx.stackBits, a);

  if (CurrentDebugIndex != -1)
    EmitBreakpoint(UserCallBreakpointId, cx.out, cx.indent, cx.depth,
                   FirstSymbolLine(expr, LineNumber));
  EmitNewLine(cx.out, cx.indent);
  if (args.empty()) {
    EmitFormat(cx.out, "stack [%d] = NULL;", l);
  } else {
    EmitFormat(cx.out, "stack [%d] = LSP_List (", l);
    WriteArgumentTail(cx.out, args);
  }
  EmitNewLine(cx.out, cx.indent);
  EmitFormat(cx.out, "stack [%d] = LSP_Cons (stack [%d], stack [%d], EndArgList);", l, v, l);
  EmitNewLine(cx.out, cx.indent);
  int result;
  if (target == NoValue) {
    EmitFormat(cx.out, "/* side effect */ LSP_Eval (stack [%d], NULL);", l);
    FreeSlot(cx.stackBits, v);
    result = NoValue;
  } else if (target == NewSlot) {
    EmitFormat(cx.out, "stack [%d] = LSP_Eval (stack [%d], NULL);", v, l);
    result = v;
  } else {
    EmitFormat(cx.out, "stack [%d] = LSP_Eval (stack [%d], NULL);", target, l);
    FreeSlot(cx.stackBits, v);
    result = target;
  }
  FreeSlot(cx.stackBits, l);
  EmitDebugResult(result, cx.out, cx.indent);
  return result;
}
