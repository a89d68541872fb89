// The header, the main C module and the per-source C files of a run.
#pragma once
#include <cstdio>
#include <string>

#include "common/settings.h"

extern FILE* HeaderFile;            // OutputPath + ".h", created by Initialise
extern std::string OutputBaseName;  // OutputPath after its last separator
extern std::string FunctionFilePrefix; // first five characters of it, padded with '_'

// Opening lines of the header, then the global symbols file (start of GenerateProgram).
void BeginProgramOutput();
// The opening lines of a generated C file (main module, per-source or function
// file). A function file that the main module includes gets no includes.
void WriteModuleHead(FILE* out, bool isMain, bool includedFunctionFile = false);
// Separate mode: assembles a source's own C file from function files
// firstFile .. FunctionFileCount - 1.
void AssembleSourceFile(const SourceNode& source, int firstFile);
// After the passes: the rest of the header, the main module, the build files,
// the external-function report; frees the lists of the run.
void FinishProgramOutput(FILE* mainFile);
