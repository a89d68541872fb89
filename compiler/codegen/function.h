// The function compiler: one definition into a function file of its own.
#pragma once
#include <string>

#include "codegen/namelist.h"
#include "reader/cells.h"

// form: (name parameters . body), name being the symbol lambda for a lambda.
// Returns the result slot of the body's last statement. When no function
// file is written (an invalid definition, too many files, a slot overflow)
// the result is NoResult, the name "NULL" and the count 0.
int CompileFunction(CellIndex form, int target, NameList* globals, std::string* cFunctionName,
                    int* argumentCount);

// The name and every parameter of (name parameters . body) must be symbols
// other than nil; otherwise error 10 with location "Defun" and false.
bool IsValidDefinition(CellIndex form);
