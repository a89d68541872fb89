// Messages, numbered diagnostics, the transcript and the Yes/No prompt.
#include "common/diagnostics.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "host/host.h"

long ErrorCount = 0;
long WarningCount = 0;
bool FormError = false;
FILE* Transcript = nullptr;
bool RunFailed = false;
bool MessagesMuted = false;
std::string DiagnosticFile;
int DiagnosticLine = 0;
int AnswersAtEndOfInput = 0;

static const char* const ErrorTexts[] = {
#define ERR(name, text) text,
#define WARN(name, text)
#include "common/diagnostics.def"
#undef ERR
#undef WARN
};

static const char* const WarningTexts[] = {
#define ERR(name, text)
#define WARN(name, text) text,
#include "common/diagnostics.def"
#undef ERR
#undef WARN
};

template <size_t N>
static const char* TextOf(const char* const (&table)[N], int code) {
  if (code < 0 || static_cast<size_t>(code) >= N || !table[code]) return "(undocumented)";
  return table[code];
}

// Text is waiting in the error stream's buffer.
static bool ErrorTextPending = false;

static void Emit(const char* text, size_t n) {
  std::fwrite(text, 1, n, stdout);
  if (Transcript) std::fwrite(text, 1, n, Transcript);
}

// Messages said while function files are still being written in the
// background wait here, each with the number of files handed over before
// it. They go out once those files are written, so that a file that cannot
// be written is reported where the run met it, with nothing said after it.
struct HeldMessage {
  long after;
  std::string text;
};
static std::deque<HeldMessage> Held;

static void ReleaseHeld(long written) {
  while (!Held.empty() && Held.front().after <= written) {
    Emit(Held.front().text.data(), Held.front().text.size());
    Held.pop_front();
  }
}

static void ReportWriteFailure(const HostWriteFailure& failure) {
  if (ErrorTextPending) std::fflush(stderr);
  ErrorTextPending = false;
  ReleaseHeld(failure.written);
  Held.clear();
  char text[64];
  std::snprintf(text, sizeof text, "\nError (%d) %s the file ", failure.error,
                failure.opening ? "opening" : "closing");
  Emit(text, std::strlen(text));
  Emit(failure.name.data(), failure.name.size());
  Emit(". ", 2);
  std::fflush(nullptr);
}

// True when every file is written and the held messages are out; else the
// failed file is reported after the messages said before it.
static bool SettleOrReport() {
  HostWriteFailure failure;
  if (HostWaitForWrites(&failure)) {
    ReleaseHeld(LONG_MAX);
    return true;
  }
  ReportWriteFailure(failure);
  return false;
}

void SettleOutput() {
  if (!SettleOrReport()) std::exit(5);
}

// An exit on the way (a fatal error, the end of main) still writes every
// file and message, or ends as the failed file would have ended it.
static void SettleAtExit() {
  if (!SettleOrReport()) _exit(5);
}

void DropPendingOutput() {
  HostWriteFailure failure;
  HostWaitForWrites(&failure);
  Held.clear();
}

// True when text must wait for files still being written.
static bool HoldText(const char* text, size_t n) {
  bool failed = false;
  const long done = HostWritesDone(&failed);
  if (failed) SettleOutput();
  const long queued = HostWritesQueued();
  ReleaseHeld(done);
  if (done == queued && Held.empty()) return false;
  static bool guarded = false;
  if (!guarded) {
    guarded = true;
    std::atexit(SettleAtExit);
  }
  Held.push_back(HeldMessage{queued, std::string(text, n)});
  return true;
}

FILE* ErrorStream() {
  const int error = errno; // callers format strerror (errno) after this call
  SettleOutput();
  std::fflush(stdout);
  errno = error;
  ErrorTextPending = true;
  return stderr;
}

bool CloseOutputFile(FILE* file, const std::string& name, const char* consequence) {
  const int error = HostCloseText(file);
  if (error == 0) return true;
  std::fprintf(ErrorStream(), "\nCannot write file %s: %s%s\n", name.c_str(), std::strerror(error),
               consequence);
  RunFailed = true;
  return false;
}

// Formatted once, written to both streams. The transcript is not flushed
// per message: the process exit writes it out, also on the fatal exits.
int LogPrintf(const char* format, ...) {
  if (MessagesMuted) return 0;
  if (ErrorTextPending) {
    std::fflush(stderr);
    ErrorTextPending = false;
  }
  char small[512];
  va_list ap;
  va_start(ap, format);
  va_list again;
  va_copy(again, ap);
  int n = std::vsnprintf(small, sizeof small, format, ap);
  va_end(ap);
  const char* text = small;
  std::string large;
  if (n >= static_cast<int>(sizeof small)) {
    large.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&large[0], large.size(), format, again);
    text = large.data();
  }
  va_end(again);
  if (n < 0) return n;
  if (!HoldText(text, static_cast<size_t>(n))) Emit(text, static_cast<size_t>(n));
  return n;
}

// The line for editors: the message as the screen has it, after the place.
static void PointAt(const char* kind, const char* text, const char* location,
                    const char* explanation) {
  if (DiagnosticFile.empty() || DiagnosticLine <= 0) return;
  FILE* err = ErrorStream();
  std::fprintf(err, "%s:%d: %s: %s", DiagnosticFile.c_str(), DiagnosticLine, kind, text);
  if (location && *location) std::fprintf(err, " (%s)", location);
  if (explanation) std::fprintf(err, " %s", explanation);
  std::fputc('\n', err);
}

static void Report(const char* kind, const char* text, const char* location) {
  LogPrintf("%s", kind);
  LogPrintf("%s", text);
  if (location && *location) LogPrintf(" (%s)", location);
  LogPrintf("\n");
}

void ReportErrorExplained(int code, const char* location, const char* explanation) {
  if (MessagesMuted) {
    FormError = true;
    return;
  }
  ++ErrorCount;
  Report("\nError: ", TextOf(ErrorTexts, code), location);
  PointAt("error", TextOf(ErrorTexts, code), location, explanation);
  FormError = true;
}

void ReportError(int code, const char* location) { ReportErrorExplained(code, location, nullptr); }

void ReportWarning(int code, const char* location) {
  if (MessagesMuted) return;
  ++WarningCount;
  Report("\nWarning: ", TextOf(WarningTexts, code), location);
  PointAt("warning", TextOf(WarningTexts, code), location, nullptr);
}

void PrintSummary() {
  if (WarningCount != 0)
    LogPrintf("\nThere were %ld warnings. ", WarningCount);
  else
    LogPrintf("\nNo warnings.");
  if (ErrorCount != 0)
    LogPrintf("\nThere were %ld errors. ", ErrorCount);
  else
    LogPrintf("\nNo errors.");
}

// Bit 5 is cleared so that both letter cases count; that makes '-' (45)
// count as Enter (13) too. End of input answers No, so nothing waits forever.
bool AskYesNo() {
  SettleOutput(); // the question is said before the answer is read
  for (;;) {
    int key = HostReadKey();
    if (key < 0) {
      LogPrintf("No\n");
      ++AnswersAtEndOfInput;
      return false;
    }
    key &= ~32;
    if (key == 13 || key == 'Y') {
      LogPrintf("Yes\n");
      return true;
    }
    if (key == 'N') {
      LogPrintf("No\n");
      return false;
    }
  }
}

void FatalAllocation(const char* tag) {
  MessagesMuted = false; // the run ends here, and says why
  ReportError(E_NoMemory, tag);
  std::fflush(nullptr);
  std::exit(1);
}
