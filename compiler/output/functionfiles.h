// The function files of a run: their names and numbers, their creation,
// the head they open with, their removal when a form is abandoned and,
// in separate mode, their assembly into the C file of their source.
#pragma once
#include <cstdio>
#include <string>

#include "common/settings.h"

extern int FunctionFileCount;          // function files numbered so far in the run
extern FILE* HeaderFile;               // OutputPath + ".h": receives every prototype
extern std::string OutputBaseName;     // OutputPath after its last separator
extern std::string FunctionFilePrefix; // first five characters of it, padded with '_'

// File numbers are three base-36 digits: number 46656 would be written over
// number 0, so no function file is written from there on.
constexpr int MaxFunctionFiles = 36 * 36 * 36;

// Function files from this number on are included by the main module in
// separate mode too: those of the startup pass, which belong to no source.
extern int IncludedFilesFrom;

// Derives OutputBaseName and FunctionFilePrefix from OutputPath.
void NameOutputFiles();
// Three base-36 characters: 0 gives "__0", 36 "_10", 1296 "100".
std::string EncodeFileNumber(int i);
// OutputPath with the function-file prefix, then "__S" (startup) or the file
// number of FunctionFileCount (which is then raised by 1), then extension.
std::string MakeUnitName(bool startup, const char* extension);
// The name of function file number i (OutputPath's directory, prefix, number, ".C").
std::string FunctionFileName(int number);
// True once the file limit was met; the message is printed the first time.
bool FunctionFileLimitReached();

// The opening lines of a generated C file (main module, per-source or function
// file). A function file that the main module includes gets no includes.
void WriteModuleHead(FILE* out, bool isMain, bool includedFunctionFile = false);

// A function file is written in one go once its body is compiled: head,
// body and tail are composed in memory, and the close hands the text to a
// writer thread, which creates the file, writes it and closes it. When that
// fails, the run ends with exit code 5 and a message at the point where it
// handed the file over (see SettleOutput).
FILE* CreateFunctionFile(const std::string& name);
void WriteFunctionBody(FILE* out, std::string body);
void CloseFunctionFile(FILE* out, const std::string& name);

// Function files of forms abandoned after a slot overflow: their numbers
// stay taken but the files are gone, so nothing includes or merges them.
void AbandonFunctionFiles(int first, int end);
bool IsAbandonedFileNumber(int number);

// Separate mode: assembles a source's own C file from function files
// firstFile .. FunctionFileCount - 1, which are deleted then.
void AssembleSourceFile(const SourceNode& source, int firstFile);

// End of the run: forgets the abandoned numbers and the assembled files.
void ClearFunctionFiles();
