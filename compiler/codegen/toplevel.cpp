// Top-level forms: a defun becomes a function file and a registration
// record; any other statement is warned about and, with the user's consent,
// collected into the startup function S::QVRSTARTUP.
#include "codegen/toplevel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "codegen/builtins.h"
#include "codegen/emit.h"
#include "codegen/function.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "common/evalwarnings.h"
#include "common/settings.h"
#include "host/host.h"
#include "output/functionfiles.h"
#include "reader/printer.h"
#include "reader/reader.h"

std::deque<FunctionRecord> FunctionRecords;
NameList TopLevelRefs = RunWideNameList();
bool StartupActive = true;

static RunSort SpilledRecords;    // keyed by the Lisp name in lower case, in compile order
static uint64_t RecordsMoved = 0; // records moved into SpilledRecords
static size_t RecordBytes = 0;    // of the records held

static std::string LowerCaseKey(const std::string& name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return key;
}

static void MoveRecordsOut() {
  for (size_t i = 0; i < FunctionRecords.size(); ++i) {
    const FunctionRecord& r = FunctionRecords[i];
    std::string value;
    PackField(&value, r.lispName);
    PackField(&value, r.identifier);
    PackField(&value, r.cFunctionName);
    PackField(&value, std::to_string(r.argumentCount));
    RunSortAdd(&SpilledRecords, LowerCaseKey(r.lispName), RecordsMoved + i, std::move(value));
  }
  RecordsMoved += FunctionRecords.size();
  FunctionRecords.clear();
  FunctionRecords.shrink_to_fit();
  RecordBytes = 0;
}

void AddFunctionRecord(const std::string& lispName, const std::string& identifier,
                       const std::string& cFunctionName, int argumentCount) {
  FunctionRecords.push_back({lispName, identifier, cFunctionName, argumentCount});
  RecordBytes += lispName.size() + identifier.size() + cFunctionName.size() + SortRecordOverhead;
  if (RunSortFull(&SpilledRecords, RecordBytes)) MoveRecordsOut();
}

size_t FunctionRecordTotal() { return static_cast<size_t>(RecordsMoved) + FunctionRecords.size(); }

void DrainFunctionRecords(const std::function<void(const FunctionRecord&)>& visit) {
  if (RecordsMoved == 0) {
    SortFunctionRecords();
    for (const FunctionRecord& r : FunctionRecords) visit(r);
  } else {
    MoveRecordsOut();
    RunSortDrain(&SpilledRecords, [&visit](const SortRecord& s) {
      size_t at = 0;
      FunctionRecord r;
      r.lispName = UnpackField(s.value, &at);
      r.identifier = UnpackField(s.value, &at);
      r.cFunctionName = UnpackField(s.value, &at);
      r.argumentCount = std::atoi(UnpackField(s.value, &at).c_str());
      visit(r);
    });
  }
  ClearFunctionRecords();
}

void ClearFunctionRecords() {
  FunctionRecords.clear();
  FunctionRecords.shrink_to_fit();
  RunSortFree(&SpilledRecords);
  RecordsMoved = 0;
  RecordBytes = 0;
}

static bool LessIgnoringCase(const FunctionRecord& a, const FunctionRecord& b) {
  return std::lexicographical_compare(
      a.lispName.begin(), a.lispName.end(), b.lispName.begin(), b.lispName.end(),
      [](char x, char y) {
        unsigned char p = static_cast<unsigned char>(x), q = static_cast<unsigned char>(y);
        if (p >= 'A' && p <= 'Z') p = static_cast<unsigned char>(p + 32);
        if (q >= 'A' && q <= 'Z') q = static_cast<unsigned char>(q + 32);
        return p < q;
      });
}

void SortFunctionRecords() {
  std::stable_sort(FunctionRecords.begin(), FunctionRecords.end(), LessIgnoringCase);
}

// /y and /n answer without a word; otherwise the user is asked.
static bool Ask(const char* format, const std::string& name) {
  if (CompilerSettings.answerYes) return true;
  if (CompilerSettings.answerNo) return false;
  LogPrintf(format, name.c_str());
  std::fflush(nullptr);
  return AskYesNo();
}

// Creates the StartupFile when the user agrees. A declined overwrite keeps
// the existing file untouched and stops collecting statements.
static void CreateStartupFile(FILE** slot) {
  std::string name = MakeUnitName(true, ".LSP");
  StartupActive = Ask("\nCreate %s with S::QVRSTARTUP? (<Yes>/No) ", name);
  if (!StartupActive) return;
  if (HostFileExists(name.c_str())) {
    StartupActive = Ask("\nFile %s already exists. Proceed with overwrite? (<Yes>/No) ", name);
    if (!StartupActive) return;
    HostRemove(name.c_str());
  }
  FILE* f = HostCreateText(name.c_str(), "a");
  if (!f) {
    LogPrintf("\nCannot create file %s (%s); top-level statements are not collected.\n",
              name.c_str(), std::strerror(errno));
    RunFailed = true; // the program asked for lacks its startup function
    StartupActive = false;
    return;
  }
  std::fputs("; S::QVRSTARTUP function\n", f);
  std::fprintf(f, ";%s\n", std::string(23, '\xC4').c_str());
  std::fputs("(defun S::QVRSTARTUP ()\n\n", f);
  std::fputs("\n", f);
  *slot = f;
}

static void WarnStatement(CellIndex form) {
  ReportWarning(W_DefunOutsideMain, nullptr);
  FILE* err = ErrorStream();
  PrintDatum(err, form);
  std::fputs("\n", err);
}


// A statement whose head is not a symbol is left out of the program: said
// on the error stream, with what AutoLISP's evaluation would make of it.
static void WarnComputedHead(CellIndex form) {
  CellIndex head = Car(form);
  const bool lambda = Kind(head) == Cons && Kind(Car(head)) == Symbol && LookupBuiltin(Car(head)) == BI_Lambda;
  // With no symbol in it, the line the form ended on (the reader looks one
  // character ahead).
  const int line = FirstSymbolLine(form, LineNumber - (CurrentChar == '\n' ? 1 : 0));
  FILE* err = lambda ? BeginEvaluationWarning(line, "call of a lambda expression outside a "
                                                    "function definition is not compiled: ")
                     : BeginEvaluationWarning(line, "statement not compiled, AutoLISP would "
                                                    "stop at it with bad function: ");
  if (!err) return;
  PrintDatum(err, lambda ? form : head);
  std::fputs("\n", err);
}

static void CompileDefun(CellIndex form, NameList* globals, NameList* refs) {
  CellIndex definition = Cdr(form);
  if (definition == NilCell) { // (defun): nothing to compile, a fatal fault
    std::string none;
    int count;
    CompileFunction(NilCell, NewSlot, globals, &none, &count);
    return;
  }
  if (!IsPair(definition)) { // (defun . x)
    ReportError(E_BadArgumentType, "Defun");
    return;
  }
  if (!IsValidDefinition(definition) || FunctionFileLimitReached()) return;
  CellIndex name = Car(definition);
  const std::string identifier = SymbolIdentifier(name);
  const std::string lispName = SymbolName(name);
  RegisterGlobalRef(identifier, lispName, nullptr, globals, refs, 1);
  LogPrintf("Compiling function %s", lispName.c_str());
  NoteFunctionName(lispName, 1);
  const int firstFile = FunctionFileCount;
  std::string cName;
  int count = 0;
  CompileFunction(definition, NewSlot, globals, &cName, &count);
  if (SlotOverflow) { // the error is reported; the form leaves no file behind
    AbandonFunctionFiles(firstFile, FunctionFileCount);
    return;
  }
  LogPrintf(", %d memory cells used. \n", CellHighWater);
  AddFunctionRecord(lispName, identifier, cName, count);
}

void CompileTopLevel(CellIndex form, NameList* globals, NameList* refs, FILE** startupSlot) {
  SlotOverflow = false;
  if (form <= 0) return;
  const uint8_t kind = Kind(form);
  if (kind == Symbol || kind == Integer || kind == Real || kind == String) {
    WarnStatement(form); // atoms are never collected
    return;
  }
  if (kind != Cons) return;
  if (Kind(Car(form)) != Symbol) {
    WarnComputedHead(form);
    return;
  }
  const int id = LookupBuiltin(Car(form));
  if (id == BI_Defun) {
    CompileDefun(form, globals, refs);
    return;
  }
  if (id == BI_Special && CompilerSettings.lispCompilerSupport) return;

  WarnStatement(form);
  if (!startupSlot) return;
  if (!*startupSlot && StartupActive) CreateStartupFile(startupSlot);
  if (*startupSlot && StartupActive &&
      Ask("Include the statement above into S::QVRSTARTUP (<Yes>/No)? ", std::string())) {
    PrintDatum(*startupSlot, form);
    std::fputs("\n", *startupSlot);
  }
}
