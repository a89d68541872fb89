#include "driver/run.h"

NameList TopLevelRefs;
FILE* StartupFile = nullptr;

int GenerateProgram(FILE*) { return 0; }
int QvrMain(int, char**) { return 0; }
