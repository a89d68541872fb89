#include "codegen/function.h"

int FunctionFileCount = 0;

int CompileFunction(CellIndex, int, NameList*, std::string* cFunctionName, int* argumentCount) {
  *cFunctionName = "";
  *argumentCount = 0;
  return -1;
}
std::string MakeUnitName(bool, const char*) { return ""; }
std::string EncodeFileNumber(int) { return "__0"; }
