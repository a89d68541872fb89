#include "codegen/builtins.h"

const BuiltinRecord BuiltinTable[BuiltinCount] = {};

int LookupBuiltin(CellIndex) { return UserFunctionId; }
int LookupBuiltinName(const std::string&) { return UserFunctionId; }
bool IsExtSubrName(const std::string&) { return false; }
bool IsSubrName(const std::string&) { return false; }
std::string BuiltinCName(int) { return "LSP_"; }
void NoteFunctionName(const std::string&, int) {}
int ReportExternals(int*) { return 0; }
