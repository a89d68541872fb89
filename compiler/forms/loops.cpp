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
static int ClearedValueSlot(FILE* out, int target, SlotBitmap* stackBits, int* stackHigh,
                            int indent) {
  if (target == NoValue) return NoValue;
  int v = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
  FormLine(out, indent, "stack [%d] = NULL;", v);
  return v;
}

// Body forms of a loop: all but the last for effect (keep: a returned slot
// that equals keep is not released), the last into target. Returns the
// last form's result, or NoResult for an empty body.
static int CompileLoopBody(FILE* out, CellIndex body, int target, int keep, SlotBitmap* stackBits,
                           int* stackHigh, SlotBitmap* intBits, int* intHigh, NameList* globals,
                           NameList* own, NameList* refs, int depth, int indent) {
  if (!IsPair(body)) return NoResult;
  for (; IsPair(Cdr(body)); body = Cdr(body)) {
    int r = CompileExpr(out, Car(body), NoValue, QVR_FORM_CONTEXT, depth, indent);
    if (r != keep) FreeSlot(stackBits, r);
  }
  return CompileSubform(out, Car(body), target, QVR_FORM_CONTEXT, depth, indent);
}

QVR_FORM_HANDLER(CompileWhile) {
  CellIndex args = Cdr(expr);
  bool hasTest = IsPair(args);
  CellIndex test = hasTest ? Car(args) : NilCell;
  CellIndex body = hasTest ? Cdr(args) : NilCell;
  // A missing test never holds; a constant one always does. Neither has code.
  bool constant = !hasTest || IsConstantAtom(test);
  int t = NoResult;
  if (!constant) t = CompileSubform(out, test, NewSlot, QVR_FORM_CONTEXT, depth + 1, indent);
  int v = constant ? NoValue : t;
  bool hasBody = IsPair(body);
  int bodyTarget = hasBody ? ClearedValueSlot(out, target, stackBits, stackHigh, indent) : target;
  if (!hasTest)
    FormLine(out, indent, "while (nil) {");
  else if (constant)
    FormLine(out, indent, "while (t) {");
  else
    FormLine(out, indent, "while (GetBoolean (stack [%d])) {", t);
  EmitBreakpoint(BI_While, out, indent + 1, depth, SymbolLine(Car(expr)));
  EmitErrorCheck(out, indent + 1);
  if (hasBody)
    v = CompileLoopBody(out, body, bodyTarget, target, QVR_FORM_CONTEXT, depth + 1, indent + 1);
  if (!constant) {
    FormLine(out, indent + 1, "// recalculate WHILE control value");
    FreeSlot(stackBits, t);
    CompileSubform(out, test, t, QVR_FORM_CONTEXT, depth + 1, indent + 1);
    RetakeSlot(stackBits, t); // still the loop's test, and maybe its value
  }
  FormLine(out, indent, "} // while ");
  if (!hasBody && target != NoValue && (constant || target >= 0)) {
    // The loop only ends when its test is nil, so nil is its value.
    v = target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
    FormLine(out, indent, "stack [%d] = NULL;", v);
  }
  // In a recalculated test the target is free, so t may be that very slot.
  if (!constant && v != t) FreeSlot(stackBits, t);
  EmitDebugResult(v, out, indent);
  return v;
}

QVR_FORM_HANDLER(CompileRepeat) {
  CellIndex args = Cdr(expr);
  if (!IsPair(args)) {
    ReportError(E_FormArguments, "Repeat");
    return NoResult;
  }
  int i = AllocSlot(intBits, intHigh);
  int c = CompileSubform(out, Car(args), target == NoValue ? NewSlot : target, QVR_FORM_CONTEXT,
                         depth + 1, indent);
  int v = c;
  CellIndex body = Cdr(args);
  // With a target slot the count lands there, so the value is defined anyway.
  int bodyTarget = target == NewSlot && IsPair(body)
                       ? ClearedValueSlot(out, target, stackBits, stackHigh, indent)
                       : target;
  FormLine(out, indent, "for (intStack [%d] = GetNumber (stack [%d]); intStack [%d] > 0; intStack [%d] --) {",
           i, c, i, i);
  EmitErrorCheck(out, indent + 1);
  EmitBreakpoint(BI_Repeat, out, indent + 1, depth, SymbolLine(Car(expr)));
  if (IsPair(body))
    v = CompileLoopBody(out, body, bodyTarget, NoResult, QVR_FORM_CONTEXT, depth + 1, indent + 1);
  FormLine(out, indent, "} /* for */");
  FreeSlot(intBits, i);
  if (c != v) FreeSlot(stackBits, c);
  if (target == NoValue) {
    FreeSlot(stackBits, v);
    v = NoValue;
  }
  EmitDebugResult(v, out, indent);
  return v;
}

QVR_FORM_HANDLER(CompileForeach) {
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
  RegisterGlobalRef(id, SymbolName(var), own, globals, refs, 1);
  int w = CompileSubform(out, Car(Cdr(args)), NewSlot, QVR_FORM_CONTEXT, depth + 1, indent);
  int v = w;
  CellIndex body = Cdr(Cdr(args));
  int bodyTarget =
      IsPair(body) ? ClearedValueSlot(out, target, stackBits, stackHigh, indent) : target;
  FormLine(out, indent, "InsTmpLocal (AtomList, %s);", id.c_str());
  EmitBreakpoint(BI_Foreach, out, indent, depth, SymbolLine(Car(expr)));
  FormLine(out, indent, "while (stack [%d] != NULL) {", w);
  EmitErrorCheck(out, indent + 1);
  FormLine(out, indent + 1, "PutLocal (AtomList, %s, stack [%d]->Cell.Cons.Car);", id.c_str(), w);
  FormLine(out, indent + 1, "stack [%d] = stack [%d]->Cell.Cons.Cdr;", w, w);
  if (IsPair(body))
    v = CompileLoopBody(out, body, bodyTarget, target, QVR_FORM_CONTEXT, depth + 1, indent + 1);
  FormLine(out, indent, "}");
  FormLine(out, indent, "DelLocal (AtomList, %s);", id.c_str());
  if (!IsPair(body) && target >= 0) {
    // The list slot ends as NULL; the caller wants nil in its own slot.
    v = target;
    FormLine(out, indent, "stack [%d] = NULL;", v);
  }
  // In a recalculated test the target is free, so w may be that very slot.
  if (w != v) FreeSlot(stackBits, w);
  EmitDebugResult(v, out, indent);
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
QVR_FORM_HANDLER(CompileVlaxFor) {
  (void)intBits, (void)intHigh, (void)depth;
  int v = CompileQuoted(out, expr, target == NoValue ? NewSlot : target, stackBits, stackHigh,
                        own, globals, refs, indent);
  FormLine(out, indent, "stack [%d] = LSP_Eval (stack [%d], EndArgList);", v, v);
  if (target == NoValue) {
    FreeSlot(stackBits, v);
    return NoValue;
  }
  EmitDebugResult(v, out, indent);
  return v;
}
