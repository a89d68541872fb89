#include "codegen/expr.h"

int CompileExpr(FILE*, CellIndex, int target, SlotBitmap*, int*, SlotBitmap*, int*, NameList*,
                NameList*, NameList*, int, int) {
  return target == NoValue ? NoValue : NoResult;
}
