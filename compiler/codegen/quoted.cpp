#include "codegen/quoted.h"

int QuoteDepth = -1;

int CompileQuoted(FILE*, CellIndex, int, SlotBitmap*, int*, NameList*, NameList*, NameList*, int) {
  return NilConstant;
}
