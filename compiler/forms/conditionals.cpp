// and, or, if and cond: nested C if statements around GetBoolean tests.
#include <strings.h>

#include "common/diagnostics.h"
#include "common/evalwarnings.h"
#include "forms/forms.h"
#include "reader/printer.h"

// and and or write an if whose statement stands on the next line, so the
// periodic ERRORCHECK line is held off for their whole text.
QVR_FORM_HANDLER(CompileAnd) {
  int b = target < 0 ? AllocSlot(stackBits, stackHigh) : target;
  SuppressErrorCheck();
  EmitBreakpoint(BI_And, out, indent, depth, SymbolLine(Car(expr)));
  int c = indent, n = 0;
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) FormLine(out, c, "stack [%d] = TrueExprPtr;", b);
  for (bool first = true; IsPair(args); args = Cdr(args), first = false) {
    if (!first) {
      FormLine(out, c, "if (GetBoolean (stack [%d])) {", b);
      ++c;
      ++n;
    }
    int r = CompileExpr(out, Car(args), b, QVR_FORM_CONTEXT, depth + 1, c);
    if (r == NilConstant) { // a constant nil ends the chain
      FormLine(out, c, "stack [%d] = NULL;", b);
      break;
    }
    // Inline text gives no value and must not end the chain: the slot keeps
    // the true value before it, or, in first place, starts true as in (and).
    if (r < 0 && first) FormLine(out, c, "stack [%d] = TrueExprPtr;", b);
  }
  FormLine(out, c, "if (GetBoolean (stack [%d])) ", b);
  FormLine(out, c + 1, "stack [%d] = TrueExprPtr;", b);
  FormLine(out, c, "else stack [%d] = NULL;", b);
  while (n-- > 0) FormLine(out, --c, "} else stack [%d] = NULL;", b);
  EmitDebugResult(b, out, indent);
  ResumeErrorCheck();
  return b;
}

QVR_FORM_HANDLER(CompileOr) {
  int b = target < 0 ? AllocSlot(stackBits, stackHigh) : target;
  SuppressErrorCheck();
  EmitBreakpoint(BI_Or, out, indent, depth, SymbolLine(Car(expr)));
  int c = indent, n = 0;
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) FormLine(out, c, "stack [%d] = NULL;", b);
  for (bool first = true; IsPair(args); args = Cdr(args), first = false) {
    if (!first) {
      FormLine(out, c, "if (!GetBoolean (stack [%d])) {", b);
      ++c;
      ++n;
    }
    CompileSubform(out, Car(args), b, QVR_FORM_CONTEXT, depth + 1, c);
  }
  FormLine(out, c, "if (GetBoolean (stack [%d])) ", b);
  FormLine(out, c + 1, "stack [%d] = TrueExprPtr;", b);
  while (n-- > 0) FormLine(out, --c, "} else stack [%d] = TrueExprPtr;", b);
  EmitDebugResult(b, out, indent);
  ResumeErrorCheck();
  return b;
}

QVR_FORM_HANDLER(CompileIf) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) {
    ReportError(E_FormArguments, "If");
    return NoResult;
  }
  EmitBreakpoint(BI_If, out, indent, depth, SymbolLine(Car(expr)));
  int r = CompileSubform(out, Car(args), target == NoValue ? NewSlot : target, QVR_FORM_CONTEXT,
                         depth + 1, indent);
  CellIndex thenPart = Cdr(args);
  if (!IsPair(thenPart)) {
    EmitDebugResult(r, out, indent);
    return r;
  }
  FormLine(out, indent, "if (GetBoolean (stack [%d])) {", r);
  int branchTarget = target == NoValue ? NoValue : r;
  CompileSubform(out, Car(thenPart), branchTarget, QVR_FORM_CONTEXT, depth + 1, indent + 1);
  FormLine(out, indent, "} else {");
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
    CompileSubform(out, Car(elsePart), branchTarget, QVR_FORM_CONTEXT, depth + 1, indent + 1);
  else if (target != NoValue)
    FormLine(out, indent + 1, "stack [%d] = NULL;", r);
  FormLine(out, indent, "}");
  int result = r;
  if (target == NoValue) {
    FreeSlot(stackBits, r);
    result = NoValue;
  }
  EmitDebugResult(result, out, indent);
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

QVR_FORM_HANDLER(CompileCond) {
  EmitBreakpoint(BI_Cond, out, indent, depth, SymbolLine(Car(expr)));
  int r = target == NoValue ? NewSlot : target;
  int i = NoResult; // the intStack slot, taken with the first test
  int v = NoResult;
  int c = indent, n = 0;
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
      FormLine(out, c, "else {");
      ResumeErrorCheck();
      ++c;
      ++n;
    }
    CellIndex test = Car(clause);
    r = CompileSubform(out, test, r, QVR_FORM_CONTEXT, depth + 1, c);
    compiled = true;
    if (i < 0) i = AllocSlot(intBits, intHigh);
    bool unconditional = last && IsUnconditionalTest(test);
    if (!unconditional) {
      FormLine(out, c, "if ((intStack [%d] = GetBoolean (stack [%d])", i, r);
      ++c;
    }
    CellIndex body = Cdr(clause);
    if (!IsPair(body)) {
      if (!unconditional) {
        std::fputs(") != 0);", out);
        --c;
      }
      v = r;
    } else {
      if (!unconditional) std::fputs(") != 0) {", out);
      for (; IsPair(Cdr(body)); body = Cdr(body))
        FreeSlot(stackBits,
                 CompileExpr(out, Car(body), NoValue, QVR_FORM_CONTEXT, depth + 1, c));
      v = CompileSubform(out, Car(body), r, QVR_FORM_CONTEXT, depth + 1, c);
      if (!unconditional) FormLine(out, --c, "}");
    }
    if (v != r) FreeSlot(stackBits, v);
  }
  while (n-- > 0) FormLine(out, --c, "}");
  if (i >= 0) FreeSlot(intBits, i);
  if (!compiled) {
    // no clause at all (or none that could be compiled)
    if (target == NoValue) return NoValue;
    if (r == NewSlot) r = AllocSlot(stackBits, stackHigh);
    FormLine(out, indent, "stack [%d] = NULL;", r);
  }
  int result = r;
  if (target == NoValue) {
    FreeSlot(stackBits, r);
    result = NoValue;
  }
  EmitDebugResult(result, out, indent);
  return result;
}
