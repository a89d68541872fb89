// Forms that compile but that AutoLISP's own evaluation would refuse or
// that the compiler leaves out: a warning on the error stream in the form
// "SOURCE:LINE: warning: text", apart from the numbered diagnostics, whose
// texts and counts are fixed.
#pragma once
#include <cstdio>

// The source being read (the reader sets it for every file).
void SetWarningSource(const char* displayName);
// The stream to continue the warning's line on (a datum, say), after its
// text; nullptr while messages are muted. The caller ends the line.
FILE* BeginEvaluationWarning(int line, const char* format, ...) __attribute__((format(printf, 2, 3)));
