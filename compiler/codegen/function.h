// The function compiler: one definition into a function file of its own.
#pragma once
#include <string>

#include "codegen/namelist.h"
#include "reader/cells.h"

extern int FunctionFileCount; // function files written so far in the run

// form: (name parameters . body), name being the symbol lambda for a lambda.
// Returns the result slot of the body's last statement.
int CompileFunction(CellIndex form, int target, NameList* globals, std::string* cFunctionName,
                    int* argumentCount);

// OutputPath with the function-file prefix, then "__S" (startup) or the file
// number of FunctionFileCount (which is then raised by 1), then extension.
std::string MakeUnitName(bool startup, const char* extension);
// Three base-36 characters: 0 gives "__0", 36 "_10", 1296 "100".
std::string EncodeFileNumber(int i);
