#include "driver/diagnostics.h"

#include <cstdarg>
#include <cstdlib>

long ErrorCount = 0;
long WarningCount = 0;
bool FormError = false;
FILE* Transcript = nullptr;
bool RunFailed = false;

int LogPrintf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int n = std::vprintf(format, ap);
  va_end(ap);
  return n;
}

void ReportError(int code, const char* location) {
  ++ErrorCount;
  FormError = true;
  LogPrintf("\nError: %d\n", code);
  (void)location;
}

void ReportWarning(int code, const char* location) {
  ++WarningCount;
  LogPrintf("\nWarning: %d\n", code);
  (void)location;
}

void PrintSummary() {}
bool AskYesNo() { return false; }

void FatalAllocation(const char* tag) {
  ReportError(17, tag);
  std::exit(1);
}
