// Messages, numbered diagnostics, the transcript and the Yes/No prompt.
#pragma once
#include <cstdio>
#include <string>

extern long ErrorCount;
extern long WarningCount;
extern bool FormError;   // an error was reported in the current top-level form
extern FILE* Transcript; // OutputPath + ".LOG", nullptr until opened
extern bool RunFailed;   // a failure without a numbered error (exit code 2)
// While set (the first reading of the sources), messages and diagnostics
// are neither shown nor counted; an error still sets FormError.
extern bool MessagesMuted;

// Writes to standard output and, once it is open, to the transcript.
// Returns the number of characters written to the screen.
int LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The error stream, for the few messages that bypass the transcript. Both
// streams are buffered, so the screen text before is written out first,
// and LogPrintf writes out the error text before the screen goes on.
FILE* ErrorStream();

// Waits for the function files still being written in the background and
// lets the messages said since go out; when one could not be written, the
// run ends there with its error number (exit code 5).
void SettleOutput();
// Forgets the files and messages still pending (a run that was cut short).
void DropPendingOutput();

// Closes a file the run wrote (a stream of HostCreateText). True when all of
// it reached the file; else the error stream names the file and the reason,
// and the run fails (exit code 2); consequence ends that line.
bool CloseOutputFile(FILE* file, const std::string& name, const char* consequence = "");

// The numbers of the messages, E_OutOfMemory, W_SpecialIgnored, ...
enum ErrorCode {
#define ERR(name, text) name,
#define WARN(name, text)
#include "common/diagnostics.def"
#undef ERR
#undef WARN
};
enum WarningCode {
#define ERR(name, text)
#define WARN(name, text) name,
#include "common/diagnostics.def"
#undef ERR
#undef WARN
};

// location may be nullptr or empty: then no " (%s)" is printed. A code
// outside the tables is reported as undocumented.
void ReportError(int code, const char* location);
void ReportWarning(int code, const char* location);
// The same, with a few words on the FILE:LINE line only (the screen and
// the transcript keep the message's own text).
void ReportErrorExplained(int code, const char* location, const char* explanation);

// The place a numbered message points to: the source being read, as its
// file is named on disk, and the line on which the current top-level form
// begins. Each message then also gets a line "FILE:LINE: error: ..." on the
// error stream, in the form editors jump to; none while DiagnosticFile is
// empty or DiagnosticLine is 0.
extern std::string DiagnosticFile;
extern int DiagnosticLine;

// Questions that AskYesNo answered No because its input had ended.
extern int AnswersAtEndOfInput;
void PrintSummary();
bool AskYesNo();

// E_NoMemory "Cannot allocate memory" with the site's tag, then exit code 1.
[[noreturn]] void FatalAllocation(const char* tag);
