#include "codegen/toplevel.h"

std::vector<FunctionRecord> FunctionRecords;
bool StartupActive = true;

void CompileTopLevel(CellIndex, NameList*, NameList*, FILE**) {}
void AddFunctionRecord(const std::string& lispName, const std::string& identifier,
                       const std::string& cFunctionName, int argumentCount) {
  FunctionRecords.push_back({lispName, identifier, cFunctionName, argumentCount});
}
void SortFunctionRecords() {}
