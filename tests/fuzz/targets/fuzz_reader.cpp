// Fuzz target: the reader alone. The input is source text; every
// top-level datum is read into fresh cell memory, as a run reads it, and
// printed back in full and as a comment line.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "codegen/comment.h"
#include "common/diagnostics.h"
#include "fuzz_support.h"
#include "reader/cells.h"
#include "reader/printer.h"
#include "reader/reader.h"

static FILE* Sink;
static FILE* Input;

static int ReadAll(int, char**) {
  BeginSource(Input, "input");
  long forms = 0;
  do {
    ResetMemory(forms++);
    FormError = false;
    CellIndex d = ReadForm();
    if (d > 0) {
      PrintDatum(Sink, d);
      PrintComment(Sink, d, 1);
    }
  } while (CurrentChar != -1);
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  AllocateSymbolTable(3001);
  Sink = std::fopen("/dev/null", "w");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0; // fmemopen refuses an empty buffer
  // Opened here, so that a run ended by exit() (a full symbol table) cannot leak it.
  Input = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!Input) return 0;
  char name[] = "qvr";
  char* argv[] = {name, nullptr};
  FuzzRun(ReadAll, 1, argv);
  FuzzCloseRunFiles();
  std::fclose(Input);
  ErrorCount = WarningCount = 0;
  return 0;
}
