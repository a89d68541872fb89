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

static std::vector<int> CompileArguments(FILE* out, CellIndex list, SlotBitmap* stackBits,
                                         int* stackHigh, SlotBitmap* intBits, int* intHigh,
                                         NameList* globals, NameList* own, NameList* refs,
                                         int depth, int indent) {
  std::vector<int> args;
  for (; IsPair(list); list = Cdr(list))
    args.push_back(CompileExpr(out, Car(list), NewSlot, stackBits, stackHigh, intBits, intHigh,
                               globals, own, refs, depth + 1, indent));
  return args;
}

// trace and untrace are special forms: their arguments are the symbols
// themselves, passed as quoted data.
static std::vector<int> QuotedArguments(FILE* out, CellIndex list, SlotBitmap* stackBits,
                                        int* stackHigh, NameList* globals, NameList* own,
                                        NameList* refs, int indent) {
  std::vector<int> args;
  for (; IsPair(list); list = Cdr(list))
    args.push_back(CompileQuoted(out, Car(list), NewSlot, stackBits, stackHigh, own, globals, refs,
                                 indent));
  return args;
}

// (special ...) under /x has no runtime function: it is ignored with a
// warning and stands for nil.
static int CompileIgnoredSpecial(FILE* out, int target, SlotBitmap* stackBits, int* stackHigh,
                                 int indent) {
  ReportWarning(W_SpecialIgnored, nullptr);
  if (target == NoValue) return NoValue;
  int slot = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
  EmitNewLine(out, indent);
  EmitFormat(out, "stack [%d] = NULL;", slot);
  return slot;
}

QVR_FORM_HANDLER(CompileCall) {
  CellIndex head = Car(expr);
  if (head == NilCell || Kind(head) != Symbol)
    return CompileComputedCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals,
                               own, refs, depth, indent);
  int id = LookupBuiltin(head);
  if (id == BI_Special) return CompileIgnoredSpecial(out, target, stackBits, stackHigh, indent);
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
    RegisterGlobalRef(identifier, SymbolName(head), own, globals, refs, 1);
    NoteFunctionName(SymbolName(head), 0);
  }

  const bool traceForm = (BuiltinTable[id].flags & BF_QUOTES) != 0;
  std::vector<int> args =
      traceForm ? QuotedArguments(out, Cdr(expr), stackBits, stackHigh, globals, own, refs, indent)
                : CompileArguments(out, Cdr(expr), stackBits, stackHigh, intBits, intHigh, globals,
                                   own, refs, depth, indent);
  int f = AllocSlot(stackBits, stackHigh);
  for (int a : args) FreeSlot(stackBits, a);
  int r = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;

  switch (form) {
    case BuiltinForm:
      EmitBreakpoint(id, out, indent, depth, line);
      EmitNewLine(out, indent);
      if (r != NoValue) EmitFormat(out, "stack [%d] = ", r);
      EmitFormat(out, "%s (", callee.c_str());
      WriteArgumentTail(out, args);
      break;
    case DirectForm:
      EmitNewLine(out, indent);
      if (r >= 0)
        EmitFormat(out, "stack[%d]=userFunc_%s(", r, callee.c_str());
      else
        EmitFormat(out, "userFunc_%s(", callee.c_str());
      WriteArgumentTail(out, args);
      break;
    case IndirectForm:
      EmitBreakpoint(UserCallBreakpointId, out, indent, depth, line);
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = %s;", f, callee.c_str());
      // One C statement over several lines: no periodic check inside it.
      SuppressErrorCheck();
      EmitNewLine(out, indent);
      EmitFormat(out, "if (stack [%d]) {", f);
      EmitNewLine(out, indent + 1);
      EmitFormat(out, "if (IsFunction (stack [%d])) {", f);
      EmitNewLine(out, indent + 2);
      EmitFormat(out, "SymExp (*f)() = GetFunction (stack [%d]);", f);
      EmitNewLine(out, indent + 2);
      if (r == NoValue)
        std::fputs("/* side effect */ f (", out);
      else
        EmitFormat(out, "stack [%d] = f (", r);
      WriteArgumentTail(out, args);
      EmitNewLine(out, indent + 1);
      std::fputs("} else {", out);
      EmitNewLine(out, indent + 2);
      EmitFormat(out, "stack [%d] = LSP_List (stack [%d], ", f, f);
      WriteArgumentTail(out, args);
      EmitNewLine(out, indent + 2);
      if (r != NoValue) EmitFormat(out, "stack [%d] = ", r);
      EmitFormat(out, "LSP_Eval (stack [%d], NULL);", f);
      EmitNewLine(out, indent + 1);
      std::fputs("}", out);
      EmitNewLine(out, indent);
      std::fputs("} else", out);
      EmitNewLine(out, indent + 1);
      if (r != NoValue) EmitFormat(out, "stack [%d] = ", r);
      EmitFormat(out, "LSP_Invoke (AtomList [%s].Name, ", identifier.c_str());
      WriteArgumentTail(out, args);
      break;
  }

  FreeSlot(stackBits, f);
  if (form == IndirectForm) ResumeErrorCheck();
  EmitDebugResult(r, out, indent);
  return r;
}


QVR_FORM_HANDLER(CompileComputedCall) {
  int v = CompileExpr(out, Car(expr), NewSlot, stackBits, stackHigh, intBits, intHigh, globals,
                      own, refs, depth + 1, indent);
  if (v < 0) {
    // A head without a slot (nil of a quoted empty list): the function value
    // is nil, held in a slot like any other.
    v = AllocSlot(stackBits, stackHigh);
    EmitNewLine(out, indent);
    EmitFormat(out, "stack [%d] = NULL;", v);
  }
  std::vector<int> args = CompileArguments(out, Cdr(expr), stackBits, stackHigh, intBits, intHigh,
                                           globals, own, refs, depth, indent);
  int l = AllocSlot(stackBits, stackHigh);
  for (int a : args) FreeSlot(stackBits, a);

  if (CurrentDebugIndex != -1) EmitBreakpoint(UserCallBreakpointId, out, indent, depth, FirstSymbolLine(expr, LineNumber));
  EmitNewLine(out, indent);
  if (args.empty()) {
    EmitFormat(out, "stack [%d] = NULL;", l);
  } else {
    EmitFormat(out, "stack [%d] = LSP_List (", l);
    WriteArgumentTail(out, args);
  }
  EmitNewLine(out, indent);
  EmitFormat(out, "stack [%d] = LSP_Cons (stack [%d], stack [%d], EndArgList);", l, v, l);
  EmitNewLine(out, indent);
  int result;
  if (target == NoValue) {
    EmitFormat(out, "/* side effect */ LSP_Eval (stack [%d], NULL);", l);
    FreeSlot(stackBits, v);
    result = NoValue;
  } else if (target == NewSlot) {
    EmitFormat(out, "stack [%d] = LSP_Eval (stack [%d], NULL);", v, l);
    result = v;
  } else {
    EmitFormat(out, "stack [%d] = LSP_Eval (stack [%d], NULL);", target, l);
    FreeSlot(stackBits, v);
    result = target;
  }
  FreeSlot(stackBits, l);
  EmitDebugResult(result, out, indent);
  return result;
}
