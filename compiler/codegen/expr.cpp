// The expression compiler: atoms here, quoted data to CompileQuoted, every
// list form to the compiler chosen by the built-in id of its head.
#include "codegen/expr.h"

#include "codegen/builtins.h"
#include "codegen/comment.h"
#include "codegen/ctext.h"
#include "codegen/quoted.h"
#include "common/settings.h"
#include "forms/forms.h"

// By id: the form compiler column of the built-in table.
static const FormHandler Handlers[BuiltinIdCount] = {
#define BUILTIN(cName, lispName, flags, release, form) Compile##form,
#include "codegen/builtins.def"
#undef BUILTIN
};

static bool IsReaderToken(CellIndex c) {
  uint8_t k = Kind(c);
  return k == OpenParen || k == CloseParen || k == Dot;
}

int ResultSlot(const FormContext& cx, int target) {
  return target < 0 ? AllocSlot(cx.stackBits, cx.stackHigh) : target;
}

int CompileExpr(const FormContext& cx, CellIndex expr, int target) {
  if (expr <= 0) expr = NilCell; // no datum (an abandoned form): nothing to evaluate
  if (CompilerSettings.comments) PrintComment(cx.out, expr, cx.indent);

  // nil, and a reader token left inside data, which stands for nothing.
  if (expr == NilCell || IsReaderToken(expr)) {
    if (target == NoValue) return NoValue;
    int slot = ResultSlot(cx, target);
    EmitNewLine(cx.out, cx.indent);
    EmitFormat(cx.out, "stack [%d] = NULL;", slot);
    return slot;
  }

  switch (Kind(expr)) {
    case Cons: {
      CellIndex head = Car(expr);
      if (head == NilCell || Kind(head) != Symbol) return CompileComputedCall(cx, expr, target);
      int id = LookupBuiltin(head);
      if (id == BI_Quote) {
        if (!CompilerSettings.comments) {
          EmitNewLine(cx.out, cx.indent);
          std::fputs("// ", cx.out);
        }
        // (quote) and a dotted (quote . x) quote nothing: nil.
        CellIndex rest = Cdr(expr);
        CellIndex datum = IsPair(rest) ? Car(rest) : NilCell;
        return CompileQuoted(cx.out, datum, target, cx.stackBits, cx.stackHigh, cx.own, cx.globals,
                             cx.refs, cx.indent);
      }
      // An ignored (special ...) compiles as nil, so no error check for it.
      if (cx.depth < 2 && id != BI_QvrCOLCOLinline && id != BI_Special)
        EmitErrorCheck(cx.out, cx.indent);
      FormHandler handler = Handlers[id];
      if (id == BI_UserFunction && IsVlaxForName(SymbolName(head))) handler = CompileVlaxFor;
      return handler(cx, expr, target);
    }
    case Symbol: {
      if (target == NoValue) return NoValue;
      const std::string& identifier = SymbolIdentifier(expr);
      if (IsNilName(identifier)) {
        int slot = ResultSlot(cx, target);
        EmitNewLine(cx.out, cx.indent);
        EmitFormat(cx.out, "stack [%d] = NULL;", slot);
        return slot;
      }
      RegisterGlobalRef(identifier, SymbolName(expr), cx.own, cx.globals, cx.refs, 1);
      int slot = ResultSlot(cx, target);
      EmitNewLine(cx.out, cx.indent);
      EmitFormat(cx.out, "stack [%d] = GetLocal (AtomList, %s);", slot, identifier.c_str());
      return slot;
    }
    case Integer: {
      if (target == NoValue) return NoValue;
      int slot = ResultSlot(cx, target);
      EmitNewLine(cx.out, cx.indent);
      EmitFormat(cx.out, "stack [%d] = MakeNumber (%d);", slot, static_cast<int>(Car(expr)));
      return slot;
    }
    case Real: {
      if (target == NoValue) return NoValue;
      int slot = ResultSlot(cx, target);
      EmitNewLine(cx.out, cx.indent);
      EmitFormat(cx.out, "stack [%d] = MakeReal (%s);", slot, RealCText(CellText(expr)).c_str());
      return slot;
    }
    case String: {
      if (target == NoValue) return NoValue;
      int slot = ResultSlot(cx, target);
      EmitNewLine(cx.out, cx.indent);
      EmitFormat(cx.out, "stack [%d] = MakeString (\"%s\");", slot,
                 CLiteralText(CellText(expr)).c_str());
      return slot;
    }
    default:
      return target == NoValue ? NoValue : NoResult;
  }
}
