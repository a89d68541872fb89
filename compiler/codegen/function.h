// The function compiler: one definition into a function file of its own.
#pragma once
#include <string>

#include "codegen/namelist.h"
#include "reader/cells.h"

extern int FunctionFileCount; // function files written so far in the run
// Function files from this number on are included by the main module in
// separate mode too: those of the startup pass, which belong to no source.
extern int IncludedFilesFrom;

// File numbers are three base-36 digits: number 46656 would be written over
// number 0, so no function file is written from there on.
constexpr int MaxFunctionFiles = 36 * 36 * 36;

// form: (name parameters . body), name being the symbol lambda for a lambda.
// Returns the result slot of the body's last statement. When no function
// file is written (an invalid definition, too many files, a slot overflow)
// the result is NoResult, the name "NULL" and the count 0.
int CompileFunction(CellIndex form, int target, NameList* globals, std::string* cFunctionName,
                    int* argumentCount);

// The name and every parameter of (name parameters . body) must be symbols
// other than nil; otherwise error 10 with location "Defun" and false.
bool IsValidDefinition(CellIndex form);

// True once the file limit was met; the message is printed the first time.
bool FunctionFileLimitReached();

// OutputPath with the function-file prefix, then "__S" (startup) or the file
// number of FunctionFileCount (which is then raised by 1), then extension.
std::string MakeUnitName(bool startup, const char* extension);
// The name of function file number i (OutputPath's directory, prefix, number, ".C").
std::string FunctionFileName(int number);
// Three base-36 characters: 0 gives "__0", 36 "_10", 1296 "100".
std::string EncodeFileNumber(int i);

// Function files of forms abandoned after a slot overflow: their numbers
// stay taken but the files are gone, so nothing includes or merges them.
void AbandonFunctionFiles(int first, int end);
bool IsAbandonedFileNumber(int number);
void ClearAbandonedFileNumbers();
