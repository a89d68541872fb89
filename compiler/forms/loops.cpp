// while, repeat and foreach: C loops whose body begins with an error check.
#include "common/diagnostics.h"
#include "forms/forms.h"

#include <cctype>

#include "codegen/quoted.h"

static bool IsConstantAtom(CellIndex cell) {
  if (cell == NilCell) return false;
  uint8_t k = Kind(cell);
  return k == Integer || k == Real || k == String;
}

// Marks a slot as taken again (one released while its value is still live).
static void RetakeSlot(SlotBitmap* bits, int slot) {
  if (slot >= 0 && slot < 32 * bits->words) bits->bits[slot / 32] |= 1u << (slot % 32);
}

// The slot that receives the value of the last body form. A body that never
// runs must still leave nil there, so it is taken and cleared before the loop.
static int ClearedValueSlot(const FormContext& cx, int target) {
  if (target == NoValue) return NoValue;
  int v = ResultSlot(cx, target);
  FormLine(cx.out, cx.indent, "stack [%d] = NULL;", v);
  return v;
}

// Body forms of a loop: all but the last for effect (keep: a returned slot
// that equals keep is not released), the last into target. Returns the
// last form's result, or NoResult for an empty body.
static int CompileLoopBody(const FormContext& cx, CellIndex body, int target, int keep) {
  if (!IsPair(body)) return NoResult;
  for (; IsPair(Cdr(body)); body = Cdr(body)) {
    int r = CompileExpr(cx, Car(body), NoValue);
    if (r != keep) FreeSlot(cx.stackBits, r);
  }
  return CompileSubform(cx, Car(body), target);
}

int CompileWhile(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  bool hasTest = IsPair(args);
  CellIndex test = hasTest ? Car(args) : NilCell;
  CellIndex body = hasTest ? Cdr(args) : NilCell;
  // A missing test never holds; a constant one always does. Neither has code.
  bool constant = !hasTest || IsConstantAtom(test);
  int t = NoResult;
  if (!constant) t = CompileSubform(cx.At(cx.depth + 1, cx.indent), test, NewSlot);
  int v = constant ? NoValue : t;
  bool hasBody = IsPair(body);
  int bodyTarget = hasBody ? ClearedValueSlot(cx, target) : target;
  if (!hasTest)
    FormLine(cx.out, cx.indent, "while (nil) {");
  else if (constant)
    FormLine(cx.out, cx.indent, "while (t) {");
  else
    FormLine(cx.out, cx.indent, "while (GetBoolean (stack [%d])) {", t);
  EmitBreakpoint(BI_While, cx.out, cx.indent + 1, cx.depth, SymbolLine(Car(expr)));
  EmitErrorCheck(cx.out, cx.indent + 1);
  if (hasBody) v = CompileLoopBody(cx.At(cx.depth + 1, cx.indent + 1), body, bodyTarget, target);
  if (!constant) {
    FormLine(cx.out, cx.indent + 1, "// recalculate WHILE control value");
    FreeSlot(cx.stackBits, t);
    CompileSubform(cx.At(cx.depth + 1, cx.indent + 1), test, t);
    RetakeSlot(cx.stackBits, t); // still the loop's test, and maybe its value
  }
  FormLine(cx.out, cx.indent, "} // while ");
  if (!hasBody && target != NoValue && (constant || target >= 0)) {
    // The loop only ends when its test is nil, so nil is its value.
    v = ResultSlot(cx, target);
    FormLine(cx.out, cx.indent, "stack [%d] = NULL;", v);
  }
  // In a recalculated test the target is free, so t may be that very slot.
  if (!constant && v != t) FreeSlot(cx.stackBits, t);
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}

int CompileRepeat(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) {
    ReportError(E_FormArguments, "Repeat");
    return NoResult;
  }
  int i = AllocSlot(cx.intBits, cx.intHigh);
  int c = CompileSubform(cx.At(cx.depth + 1, cx.indent), Car(args),
                         target == NoValue ? NewSlot : target);
  int v = c;
  CellIndex body = Cdr(args);
  // With a target slot the count lands there, so the value is defined anyway.
  int bodyTarget = target == NewSlot && IsPair(body) ? ClearedValueSlot(cx, target) : target;
  FormLine(cx.out, cx.indent,
           "for (intStack [%d] = GetNumber (stack [%d]); intStack [%d] > 0; intStack [%d] --) {", i,
           c, i, i);
  EmitErrorCheck(cx.out, cx.indent + 1);
  EmitBreakpoint(BI_Repeat, cx.out, cx.indent + 1, cx.depth, SymbolLine(Car(expr)));
  if (IsPair(body))
    v = CompileLoopBody(cx.At(cx.depth + 1, cx.indent + 1), body, bodyTarget, NoResult);
  FormLine(cx.out, cx.indent, "} /* for */");
  FreeSlot(cx.intBits, i);
  if (c != v) FreeSlot(cx.stackBits, c);
  if (target == NoValue) {
    FreeSlot(cx.stackBits, v);
    v = NoValue;
  }
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}

int CompileForeach(const FormContext& cx, CellIndex expr, int target) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args) || !IsPair(Cdr(args))) {
    ReportError(E_FormArguments, "ForEach");
    return NoResult;
  }
  CellIndex var = Car(args);
  if (!IsNamedSymbol(var)) {
    ReportError(E_BadArgumentType, "ForEach");
    return NoResult;
  }
  const std::string id = SymbolIdentifier(var);
  RegisterGlobalRef(id, SymbolName(var), cx.own, cx.globals, cx.refs, 1);
  int w = CompileSubform(cx.At(cx.depth + 1, cx.indent), Car(Cdr(args)), NewSlot);
  int v = w;
  CellIndex body = Cdr(Cdr(args));
  int bodyTarget = IsPair(body) ? ClearedValueSlot(cx, target) : target;
  FormLine(cx.out, cx.indent, "InsTmpLocal (AtomList, %s);", id.c_str());
  EmitBreakpoint(BI_Foreach, cx.out, cx.indent, cx.depth, SymbolLine(Car(expr)));
  FormLine(cx.out, cx.indent, "while (stack [%d] != NULL) {", w);
  EmitErrorCheck(cx.out, cx.indent + 1);
  FormLine(cx.out, cx.indent + 1, "PutLocal (AtomList, %s, stack [%d]->Cell.Cons.Car);", id.c_str(),
           w);
  FormLine(cx.out, cx.indent + 1, "stack [%d] = stack [%d]->Cell.Cons.Cdr;", w, w);
  if (IsPair(body))
    v = CompileLoopBody(cx.At(cx.depth + 1, cx.indent + 1), body, bodyTarget, target);
  FormLine(cx.out, cx.indent, "}");
  FormLine(cx.out, cx.indent, "DelLocal (AtomList, %s);", id.c_str());
  if (!IsPair(body) && target >= 0) {
    // The list slot ends as NULL; the caller wants nil in its own slot.
    v = target;
    FormLine(cx.out, cx.indent, "stack [%d] = NULL;", v);
  }
  // In a recalculated test the target is free, so w may be that very slot.
  if (w != v) FreeSlot(cx.stackBits, w);
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}

bool IsVlaxForName(const std::string& name) {
  static const char word[] = "vlax-for";
  if (name.size() != sizeof word - 1) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != word[i]) return false;
  return true;
}

// (vlax-for var collection body...) is a special form of the runtime that
// the built-in table does not know. A call by name would evaluate the
// variable and the body once, as arguments; instead the whole form goes as
// data to eval, which runs the runtime's loop. Locals live in their atoms,
// so the body sees the function's variables as compiled code would.
int CompileVlaxFor(const FormContext& cx, CellIndex expr, int target) {
  int v = CompileQuoted(cx.out, expr, target == NoValue ? NewSlot : target, cx.stackBits,
                        cx.stackHigh, cx.own, cx.globals, cx.refs, cx.indent);
  FormLine(cx.out, cx.indent, "stack [%d] = LSP_Eval (stack [%d], EndArgList);", v, v);
  if (target == NoValue) {
    FreeSlot(cx.stackBits, v);
    return NoValue;
  }
  EmitDebugResult(v, cx.out, cx.indent);
  return v;
}
