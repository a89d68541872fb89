#include "lisp_test.h"

#include <cstdio>
#include <cstdlib>

// What a compiled program's main module defines; weak, since the runtime
// tests link the compiled fixture's.
extern "C" {
__attribute__((weak)) char *BuggyFile[1] = {nullptr};
}

void StartRuntime() {
  static bool started = false;
  if (started) return;
  started = true;
  Quelda_Init(0, nullptr, 3001, 0);
}

namespace {
struct Result {
  std::string printed;
  std::string value;
  bool failed = false;
};

Result Evaluate(const std::string& text) {
  StartRuntime();
  Result r;
  char* buffer = nullptr;
  size_t size = 0;
  FILE* capture = open_memstream(&buffer, &size);
  FILE* saved = LispOutput;
  LispOutput = capture;
  const char* p = text.c_str();
  for (;;) {
    const char* end;
    SymExp form;
    int status = ReadDatum(p, &end, &form);
    if (status == 0) break;
    if (status < 0) {
      LispError("%s", ReadErrorText);
      r.failed = true;
      ResetError();
      break;
    }
    p = end;
    SymExp v = Eval(form);
    QvrTakeBreak(); // as the host does after a command
    r.failed = ERROR != 0;
    r.value = r.failed ? "" : PrintString(v, 1);
    ResetError();
  }
  fflush(capture);
  LispOutput = saved;
  fclose(capture);
  r.printed.assign(buffer, size);
  free(buffer);
  return r;
}
}  // namespace

std::string Transcript(const std::string& text) {
  Result r = Evaluate(text);
  return r.printed + r.value;
}

std::string Value(const std::string& text) { return Evaluate(text).value; }

std::string Output(const std::string& text) { return Evaluate(text).printed; }
