/*
 * Begins a warning line on the error stream, as source:line: warning: text, and returns the stream
 * so that the caller can finish the line.
 */
#include "common/evalwarnings.h"

#include <cstdarg>
#include <string>

#include "common/diagnostics.h"

static std::string WarningSource = "<input>";

void SetWarningSource(const char* displayName) { WarningSource = displayName ? displayName : "<input>"; }

FILE* BeginEvaluationWarning(int line, const char* format, ...) {
  // Callers must test for null before they print the rest.
  if (MessagesMuted) return nullptr;
  FILE* err = ErrorStream();
  std::fprintf(err, "%s:%d: warning: ", WarningSource.c_str(), line);
  va_list ap;
  va_start(ap, format);
  std::vfprintf(err, format, ap);
  va_end(ap);
  return err;
}
