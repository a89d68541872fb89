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

static bool IsNilIdentifier(const std::string& id) {
  return id.size() == 3 && (id[0] | 32) == 'n' && (id[1] | 32) == 'i' && (id[2] | 32) == 'l';
}

// The slot for an atom's value: a fresh one for NewSlot, else the target.
static int TakeSlot(int target, SlotBitmap* stackBits, int* stackHigh) {
  return target == NewSlot ? AllocSlot(stackBits, stackHigh) : target;
}

int CompileExpr(FILE* out, CellIndex expr, int target, SlotBitmap* stackBits, int* stackHigh,
                SlotBitmap* intBits, int* intHigh, NameList* globals, NameList* own,
                NameList* refs, int depth, int indent) {
  if (expr <= 0) expr = NilCell; // no datum (an abandoned form): nothing to evaluate
  if (CompilerSettings.comments) PrintComment(out, expr, indent);

  // nil, and a reader token left inside data, which stands for nothing.
  if (expr == NilCell || IsReaderToken(expr)) {
    if (target == NoValue) return NoValue;
    int slot = TakeSlot(target, stackBits, stackHigh);
    EmitNewLine(out, indent);
    EmitFormat(out, "stack [%d] = NULL;", slot);
    return slot;
  }

  switch (Kind(expr)) {
    case Cons: {
      CellIndex head = Car(expr);
      if (head == NilCell || Kind(head) != Symbol)
        return CompileComputedCall(out, expr, target, stackBits, stackHigh, intBits, intHigh,
                                   globals, own, refs, depth, indent);
      int id = LookupBuiltin(head);
      if (id == BI_Quote) {
        if (!CompilerSettings.comments) {
          EmitNewLine(out, indent);
          std::fputs("// ", out);
        }
        // (quote) and a dotted (quote . x) quote nothing: nil.
        CellIndex rest = Cdr(expr);
        CellIndex datum = IsPair(rest) ? Car(rest) : NilCell;
        return CompileQuoted(out, datum, target, stackBits, stackHigh, own, globals, refs,
                             indent);
      }
      // An ignored (special ...) compiles as nil, so no error check for it.
      if (depth < 2 && id != BI_QvrCOLCOLinline && id != BI_Special) EmitErrorCheck(out, indent);
      FormHandler handler = Handlers[id];
      if (id == BI_UserFunction && IsVlaxForName(SymbolName(head))) handler = CompileVlaxFor;
      return handler(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals,
                            own, refs, depth, indent);
    }
    case Symbol: {
      if (target == NoValue) return NoValue;
      const std::string& identifier = SymbolIdentifier(expr);
      if (IsNilIdentifier(identifier)) {
        int slot = TakeSlot(target, stackBits, stackHigh);
        EmitNewLine(out, indent);
        EmitFormat(out, "stack [%d] = NULL;", slot);
        return slot;
      }
      RegisterGlobalRef(identifier, SymbolName(expr), own, globals, refs, 1);
      int slot = TakeSlot(target, stackBits, stackHigh);
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = GetLocal (AtomList, %s);", slot, identifier.c_str());
      return slot;
    }
    case Integer: {
      if (target == NoValue) return NoValue;
      int slot = TakeSlot(target, stackBits, stackHigh);
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeNumber (%d);", slot, static_cast<int>(Car(expr)));
      return slot;
    }
    case Real: {
      if (target == NoValue) return NoValue;
      int slot = TakeSlot(target, stackBits, stackHigh);
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeReal (%s);", slot, RealCText(CellText(expr)).c_str());
      return slot;
    }
    case String: {
      if (target == NoValue) return NoValue;
      int slot = TakeSlot(target, stackBits, stackHigh);
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeString (\"%s\");", slot,
                   CLiteralText(CellText(expr)).c_str());
      return slot;
    }
    default:
      return target == NoValue ? NoValue : NoResult;
  }
}
