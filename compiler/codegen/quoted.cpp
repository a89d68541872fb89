// Quoted data: constructor statements that rebuild a datum at run time,
// innermost parts first.
#include "codegen/quoted.h"

#include <string>
#include <vector>

#include "codegen/builtins.h"
#include "codegen/ctext.h"
#include "codegen/function.h"

int QuoteDepth = -1;

std::string RealCText(const std::string& text) {
  std::string s(text);
  for (char& c : s)
    if (c == 'd' || c == 'D') c = 'e';
  return s;
}

static int CompileDatum(FILE* out, CellIndex datum, int target, SlotBitmap* stackBits,
                        int* stackHigh, NameList* own, NameList* globals, NameList* refs,
                        int indent) {
  if (IsNilDatum(datum)) {
    // Closes the comment line that the expression compiler began.
    if (QuoteDepth == 0) std::fputs("NULL /**/", out);
    return NilConstant;
  }
  auto takeSlot = [&]() {
    return (target == NewSlot || target == NoValue) ? AllocSlot(stackBits, stackHigh) : target;
  };
  switch (Kind(datum)) {
    case Integer: {
      int slot = takeSlot();
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeNumber (%d);", slot, static_cast<int>(Car(datum)));
      return slot;
    }
    case Real: {
      int slot = takeSlot();
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeReal (%s);", slot, RealCText(CellText(datum)).c_str());
      return slot;
    }
    case String: {
      int slot = takeSlot();
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeString (\"%s\");", slot,
                   CLiteralText(CellText(datum)).c_str());
      return slot;
    }
    case Symbol: {
      int slot = takeSlot();
      const std::string& identifier = SymbolIdentifier(datum);
      if (IsNilName(identifier)) {
        EmitNewLine(out, indent);
        EmitFormat(out, "stack [%d] = NULL;", slot);
        return slot;
      }
      // The atom must exist at run time: a quoted symbol is a global.
      RegisterGlobalRef(identifier, SymbolName(datum), own, globals, refs, 1);
      EmitNewLine(out, indent);
      EmitFormat(out, "stack [%d] = MakeSymbol (\"%s\");", slot,
                   CStringText(SymbolName(datum)).c_str());
      return slot;
    }
    case Cons:
      break;
    default:
      return NilConstant;
  }

  CellIndex head = Car(datum);
  if (head != NilCell && Kind(head) == Symbol && LookupBuiltin(head) == BI_Lambda) {
    std::string cName;
    int argumentCount = 0;
    // QuoteDepth runs on through the lambda's own quotes: a (quote ()) in
    // its body counts as nested and writes nothing.
    CompileFunction(datum, NewSlot, globals, &cName, &argumentCount);
    int slot = takeSlot();
    EmitNewLine(out, indent);
    EmitFormat(out, "stack [%d] = MakeFunction (%s, %d);", slot,
                 FunctionValueText(cName, argumentCount).c_str(), argumentCount);
    return slot;
  }

  std::vector<int> codes;
  CellIndex rest = datum;
  for (; IsPair(rest); rest = Cdr(rest))
    codes.push_back(CompileQuoted(out, Car(rest), NewSlot, stackBits, stackHigh, own, globals,
                                  refs, indent));
  if (!IsNilDatum(rest)) {
    codes.push_back(DottedMark);
    codes.push_back(CompileQuoted(out, rest, target == NoValue ? NewSlot : target, stackBits,
                                  stackHigh, own, globals, refs, indent));
  }
  int slot;
  if (target == NewSlot || target == NoValue) {
    for (int code : codes) FreeSlot(stackBits, code);
    slot = AllocSlot(stackBits, stackHigh);
  } else {
    for (int code : codes)
      if (code != target) FreeSlot(stackBits, code);
    slot = target;
  }
  EmitNewLine(out, indent);
  EmitFormat(out, "stack [%d] = LSP_List (", slot);
  for (int code : codes) {
    if (code == DottedMark)
      std::fputs("DOTTED, ", out);
    else if (code < 0)
      std::fputs("NULL, ", out);
    else
      EmitFormat(out, "stack [%d], ", code);
  }
  std::fputs("EndArgList);", out);
  return slot;
}

int CompileQuoted(FILE* out, CellIndex datum, int target, SlotBitmap* stackBits, int* stackHigh,
                  NameList* own, NameList* globals, NameList* refs, int indent) {
  ++QuoteDepth;
  int slot = CompileDatum(out, datum, target, stackBits, stackHigh, own, globals, refs, indent);
  --QuoteDepth;
  // An unwanted datum is still built, in a slot of its own that is given back.
  if (target == NoValue && slot != NilConstant) {
    FreeSlot(stackBits, slot);
    return NoValue;
  }
  return slot;
}
