#include "output/module.h"

FILE* HeaderFile = nullptr;
std::string OutputBaseName;
std::string FunctionFilePrefix;

void BeginProgramOutput() {}
void WriteModuleHead(FILE*, bool) {}
void AssembleSourceFile(const SourceNode&, int) {}
void FinishProgramOutput(FILE*) {}
