// The header and the main C module of a run.
#pragma once
#include <cstdio>

// Opening lines of the header, then the global symbols file (start of GenerateProgram).
void BeginProgramOutput();
// After the passes: the rest of the header, the main module, the build files,
// the external-function report; frees the lists of the run.
void FinishProgramOutput(FILE* mainFile);
