// Fuzz target: a whole run of the compiler on one source. When the input
// begins with '/' or '-', its first line holds the switches; the rest is
// the source, written as FUZZ.LSP into the scratch directory and compiled
// there. Every .LSP file is an input as it is (default switches).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "codegen/builtins.h"
#include "codegen/definitions.h"
#include "codegen/emit.h"
#include "codegen/function.h"
#include "codegen/namelist.h"
#include "codegen/quoted.h"
#include "codegen/toplevel.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "driver/run.h"
#include "driver/switches.h"
#include "fuzz_support.h"
#include "output/functionfiles.h"
#include "output/globalsyms.h"
#include "output/module.h"

// Switch tokens are kept inside the scratch directory: a separator after
// the switch letter is dropped, so /o, /d and /l1 only name files there.
static std::vector<std::string> SwitchTokens(const std::string& line) {
  std::vector<std::string> tokens;
  size_t pos = 0;
  while (tokens.size() < 16 && (pos = line.find_first_not_of(" \t\r", pos)) != std::string::npos) {
    size_t end = line.find_first_of(" \t\r", pos);
    if (end == std::string::npos) end = line.size();
    std::string word = line.substr(pos, end - pos);
    pos = end;
    if (word[0] != '/' && word[0] != '-') continue;
    std::string token(1, word[0]);
    for (size_t i = 1; i < word.size() && token.size() < 40; ++i)
      if (word[i] != '/' && word[i] != '\\' && word[i] != '\0') token += word[i];
    tokens.push_back(token);
  }
  return tokens;
}

// What a run leaves behind for the next one: the lists a finished run frees
// at its end (one that stopped on the way, by exit(), a failed last form of
// the startup pass or a refused start, keeps them), then the counters and
// flags that a process starts with. The function compiler's private count
// of enclosing definitions stays raised after an exit() inside an inner
// definition; it only matters for a function that is no declared global,
// and a top-level defun always declares its name, so the next run compiles
// as a fresh process would.
static void ResetRunState() {
  DropPendingOutput(); // a run cut short by exit() may leave files being written
  int headerCount = 0;
  ReportExternals(&headerCount); // also releases the tree of called functions
  FreeNameList(&ModuleGlobals);
  FreeNameList(&TopLevelRefs);
  ClearFunctionRecords();
  FreeGlobalSymbols();
  ClearFunctionFiles();
  ClearDefinitions();
  Transcript = HeaderFile = StartupFile = nullptr; // closed with the run's other streams
  FuzzCloseRunFiles();
  ErrorCount = WarningCount = 0;
  AnswersAtEndOfInput = 0;
  DiagnosticFile.clear();
  FormError = RunFailed = SlotOverflow = MessagesMuted = false;
  StartupActive = true;
  FunctionFileCount = 0;
  IncludedFilesFrom = MaxFunctionFiles;
  ErrorCheckLevel = ErrorCheckLines = 0;
  CurrentDebugIndex = -1;
  QuoteDepth = -1;
  OutputBaseName.clear();
  FunctionFilePrefix.clear();
  FuzzCleanDirectory();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args = {"qvr"};
  if (!text.empty() && (text[0] == '/' || text[0] == '-')) {
    size_t end = text.find('\n');
    for (std::string& t : SwitchTokens(text.substr(0, end))) args.push_back(t);
    text = end == std::string::npos ? std::string() : text.substr(end + 1);
  }
  args.push_back("FUZZ");
  FuzzEnterDirectory();
  if (FILE* f = std::fopen("FUZZ.LSP", "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  FuzzRun(QvrMain, static_cast<int>(args.size()), argv.data());
  ResetRunState();
  FuzzLeaveDirectory();
  return 0;
}
