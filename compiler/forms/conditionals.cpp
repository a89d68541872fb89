// and, or, if and cond: nested C if statements around GetBoolean tests.
#include <strings.h>

#include "common/diagnostics.h"
#include "common/evalwarnings.h"
#include "forms/forms.h"
#include "reader/printer.h"

// and and or write an if whose statement stands on the next line, so the
// periodic ERRORCHECK line is held off for their whole text.
int CompileAnd(const FormContext& cx, CellIndex expr, int target) {
  int b = ResultSlot(cx, target);
  SuppressErrorCheck();
  EmitBreakpoint(BI_And, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  int c = cx.indent, n = 0;
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) FormLine(cx.out, c, "stack [%d] = TrueExprPtr;", b);
  for (bool first = true; IsPair(args); args = Cdr(args), first = false) {
    if (!first) {
      FormLine(cx.out, c, "if (GetBoolean (stack [%d])) {", b);
      ++c;
      ++n;
    }
    int r = CompileExpr(cx.At(cx.depth + 1, c), Car(args), b);
    if (r == NilConstant) { // a constant nil ends the chain
      FormLine(cx.out, c, "stack [%d] = NULL;", b);
      break;
    }
    // Inline text gives no value and must not end the chain: the slot keeps
    // the true value before it, or, in first place, starts true as in (and).
    if (r < 0 && first) FormLine(cx.out, c, "stack [%d] = TrueExprPtr;", b);
  }
  FormLine(cx.out, c, "if (GetBoolean (stack [%d])) ", b);
  FormLine(cx.out, c + 1, "stack [%d] = TrueExprPtr;", b);
  FormLine(cx.out, c, "else stack [%d] = NULL;", b);
  while (n-- > 0) FormLine(cx.out, --c, "} else stack [%d] = NULL;", b);
  EmitDebugResult(b, cx.out, cx.indent);
  ResumeErrorCheck();
  return b;
}

int CompileOr(const FormContext& cx, CellIndex expr, int target) {
  int b = ResultSlot(cx, target);
  SuppressErrorCheck();
  EmitBreakpoint(BI_Or, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  int c = cx.indent, n = 0;
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) FormLine(cx.out, c, "stack [%d] = NULL;", b);
  for (bool first = true; IsPair(args); args = Cdr(args), first = false) {
    if (!first) {
      FormLine(cx.out, c, "if (!GetBoolean (stack [%d])) {", b);
      ++c;
      ++n;
    }
    CompileSubform(cx.At(cx.depth + 1, c), Car(args), b);
  }
  FormLine(cx.out, c, "if (GetBoolean (stack [%d])) ", b);
  FormLine(cx.out, c + 1, "stack [%d] = TrueExprPtr;", b);
  while (n-- > 0) FormLine(cx.out, --c, "} else stack [%d] = TrueExprPtr;", b);
  EmitDebugResult(b, cx.out, cx.indent);
  ResumeErrorCheck();
  return b;
}

int CompileIf(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) {
    ReportError(E_FormArguments, "If");
    return NoResult;
  }
  EmitBreakpoint(BI_If, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  int r = CompileSubform(cx.At(cx.depth + 1, cx.indent), Car(args),
                         target == NoValue ? NewSlot : target);
  CellIndex thenPart = Cdr(args);
  if (!IsPair(thenPart)) {
    EmitDebugResult(r, cx.out, cx.indent);
    return r;
  }
  FormLine(cx.out, cx.indent, "if (GetBoolean (stack [%d])) {", r);
  int branchTarget = target == NoValue ? NoValue : r;
  CompileSubform(cx.At(cx.depth + 1, cx.indent + 1), Car(thenPart), branchTarget);
  FormLine(cx.out, cx.indent, "} else {");
  CellIndex elsePart = Cdr(thenPart);
  if (IsPair(elsePart) && IsPair(Cdr(elsePart))) {
    FILE* err = BeginEvaluationWarning(SymbolLine(Car(expr)), "too many arguments to if, AutoLISP "
                                                               "would stop at it; not compiled: ");
    if (err) {
      PrintDatum(err, Car(Cdr(elsePart)));
      std::fputs("\n", err);
    }
  }
  if (IsPair(elsePart))
    CompileSubform(cx.At(cx.depth + 1, cx.indent + 1), Car(elsePart), branchTarget);
  else if (target != NoValue)
    FormLine(cx.out, cx.indent + 1, "stack [%d] = NULL;", r);
  FormLine(cx.out, cx.indent, "}");
  int result = r;
  if (target == NoValue) {
    FreeSlot(cx.stackBits, r);
    result = NoValue;
  }
  EmitDebugResult(result, cx.out, cx.indent);
  return result;
}

// A last clause whose test is t or a constant is taken without a test.
static bool IsUnconditionalTest(CellIndex test) {
  if (test == NilCell) return false;
  switch (Kind(test)) {
    case Symbol: return strcasecmp(SymbolIdentifier(test).c_str(), "t") == 0;
    case Integer: case Real: case String: return true;
    default: return false;
  }
}

int CompileCond(const FormContext& cx, CellIndex expr, int target) {
  EmitBreakpoint(BI_Cond, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  int r = target == NoValue ? NewSlot : target;
  int i = NoResult; // the intStack slot, taken with the first test
  int v = NoResult;
  int c = cx.indent, n = 0;
  bool compiled = false;
  for (CellIndex clauses = Cdr(expr); IsPair(clauses); clauses = Cdr(clauses)) {
    CellIndex clause = Car(clauses);
    if (!IsPair(clause)) {
      ReportError(E_BadArgumentType, "Cond");
      continue;
    }
    bool last = !IsPair(Cdr(clauses));
    if (i >= 0) {
      // An ERRORCHECK line between "}" and "else" would take the else.
      SuppressErrorCheck();
      FormLine(cx.out, c, "else {");
      ResumeErrorCheck();
      ++c;
      ++n;
    }
    CellIndex test = Car(clause);
    r = CompileSubform(cx.At(cx.depth + 1, c), test, r);
    compiled = true;
    if (i < 0) i = AllocSlot(cx.intBits, cx.intHigh);
    bool unconditional = last && IsUnconditionalTest(test);
    if (!unconditional) {
      FormLine(cx.out, c, "if ((intStack [%d] = GetBoolean (stack [%d])", i, r);
      ++c;
    }
    CellIndex body = Cdr(clause);
    if (!IsPair(body)) {
      if (!unconditional) {
        std::fputs(") != 0);", cx.out);
        --c;
      }
      v = r;
    } else {
      if (!unconditional) std::fputs(") != 0) {", cx.out);
      for (; IsPair(Cdr(body)); body = Cdr(body))
        FreeSlot(cx.stackBits, CompileExpr(cx.At(cx.depth + 1, c), Car(body), NoValue));
      v = CompileSubform(cx.At(cx.depth + 1, c), Car(body), r);
      if (!unconditional) FormLine(cx.out, --c, "}");
    }
    if (v != r) FreeSlot(cx.stackBits, v);
  }
  while (n-- > 0) FormLine(cx.out, --c, "}");
  if (i >= 0) FreeSlot(cx.intBits, i);
  if (!compiled) {
    // no clause at all (or none that could be compiled)
    if (target == NoValue) return NoValue;
    r = ResultSlot(cx, r);
    FormLine(cx.out, cx.indent, "stack [%d] = NULL;", r);
  }
  int result = r;
  if (target == NoValue) {
    FreeSlot(cx.stackBits, r);
    result = NoValue;
  }
  EmitDebugResult(result, cx.out, cx.indent);
  return result;
}
