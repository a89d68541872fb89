// The run sequence of qvr: start-up, source pass, startup pass, output.
#include "driver/run.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "codegen/definitions.h"
#include "codegen/emit.h"
#include "codegen/toplevel.h"
#include "common/diagnostics.h"
#include "common/runsort.h"
#include "common/settings.h"
#include "driver/switches.h"
#include "host/host.h"
#include "output/compilers.h"
#include "output/functionfiles.h"
#include "output/module.h"
#include "reader/cells.h"
#include "reader/reader.h"

FILE* StartupFile = nullptr;

// Top-level forms read so far in the run; the cell memory is allocated on
// the first reset and rebuilt on every later one.
static long FormsRead = 0;

static void ReadAndCompile(FILE* in, const char* displayName) {
  BeginSource(in, displayName);
  DiagnosticFile = HostResolveName(displayName);
  do {
    ResetMemory(FormsRead++);
    FormError = false;
    CellIndex d = ReadForm();
    if (d != 0) CompileTopLevel(d, &ModuleGlobals, &TopLevelRefs, &StartupFile);
  } while (CurrentChar != -1);
  DiagnosticFile.clear();
}

// Under /f, a first reading of every source tells which functions the run
// defines before any call of them is compiled. It is silent: the source
// pass reads the same forms again and reports what there is to report.
static void ReadDefinitions() {
  MessagesMuted = true;
  for (const SourceNode& source : SourceList) {
    FILE* in = HostOpenText(source.name.c_str());
    if (!in) continue;
    BeginSource(in, source.name.c_str());
    do {
      ResetMemory(FormsRead++);
      FormError = false;
      CellIndex d = ReadForm();
      if (d != 0) NoteDefinitions(d);
    } while (CurrentChar != -1);
    std::fclose(in);
  }
  MessagesMuted = false;
  FormError = false;
}

// The collected statements, closed by one more line so that the last of
// them is followed by a blank, become the function S::QVRSTARTUP.
static void StartupPass() {
  std::fputs(") ; S::QVRSTARTUP\n", StartupFile);
  if (const int error = HostTextWriteError(StartupFile)) {
    // What was not written cannot be read back: no startup function.
    std::fprintf(ErrorStream(), "\nCannot write file %s: %s; S::QVRSTARTUP is not compiled.\n",
                 MakeUnitName(true, ".LSP").c_str(), std::strerror(error));
    RunFailed = true;
    std::fclose(StartupFile);
    StartupFile = nullptr;
    return;
  }
  std::rewind(StartupFile);
  CurrentDebugIndex = DebugFileCount;
  BeginSource(StartupFile, "<startup>");
  DiagnosticFile = HostResolveName(MakeUnitName(true, ".LSP").c_str());
  do {
    ResetMemory(FormsRead++);
    FormError = false;
    CellIndex d = ReadForm();
    if (d != 0 && CurrentChar != -1) CompileTopLevel(d, &ModuleGlobals, &TopLevelRefs, nullptr);
  } while (CurrentChar != -1 && !FormError);
  DiagnosticFile.clear();
  std::fclose(StartupFile);
  StartupFile = nullptr;
}

// Statements that a question at the end of a piped input left out are
// easily missed: the program then lacks its start-up.
static void NoteUncollectedStatements() {
  if (AnswersAtEndOfInput == 0) return;
  std::fputs("qvr: top-level statements were left out of S::QVRSTARTUP: standard input is not "
             "a terminal, and its end answered No to a question about them; /y collects them "
             "without asking.\n",
             ErrorStream());
}

// The Unix target has a build-file writer only for the Unix C compiler; a
// run that asked for Unix and ends without a make file must say why.
static void NoteMissingBuildFiles() {
  const Settings& s = CompilerSettings;
  if (s.target != TargetUnix || FamilyOf(s).unix) return;
  std::fprintf(ErrorStream(),
               "qvr: no build file was written: the Unix target (/tuni) is built with the Unix "
               "C compiler, chosen by /ccc, and this run chose %s; qvr /tuni /ccc writes a "
               "make file.\n",
               FamilyOf(s).runName);
}

int GenerateProgram(FILE* mainFile) {
  BeginProgramOutput();
  ClearDefinitions();
  if (CompilerSettings.inlineCalls) ReadDefinitions();
  IncludedFilesFrom = MaxFunctionFiles;
  const bool separate = !CompilerSettings.combined;
  for (const SourceNode& source : SourceList) {
    int firstFile = FunctionFileCount;
    FILE* in = HostOpenText(source.name.c_str());
    if (!in) {
      // It opened at start-up; without it the output would be incomplete.
      std::fprintf(ErrorStream(), "\nCannot open file %s again: %s\n", source.name.c_str(),
                   std::strerror(errno));
      RunFailed = true;
      continue;
    }
    CurrentDebugIndex = source.debugIndex;
    ReadAndCompile(in, source.name.c_str());
    std::fclose(in);
    if (separate) AssembleSourceFile(source, firstFile);
  }
  SuppressErrorCheck();
  if (StartupFile) {
    // Its function files belong to no source: the main module includes them.
    IncludedFilesFrom = FunctionFileCount;
    StartupPass();
  }
  NoteUncollectedStatements();
  SettleOutput(); // every function file is written before the files that name them
  if (FormError) {
    // The two files stay as they are; what they hold must still be written.
    if (HeaderFile) CloseOutputFile(HeaderFile, OutputPath + ".h");
    HeaderFile = nullptr;
    if (mainFile) CloseOutputFile(mainFile, OutputPath + ".c");
    return 0;
  }
  FinishProgramOutput(mainFile);
  NoteMissingBuildFiles();
  return 0;
}

// Heap memory taken through the standard containers ends the run like every
// other failed allocation: error 17, exit code 1.
static void OutOfHeap() { FatalAllocation("heap"); }

int QvrMain(int argc, char** argv) {
  std::set_new_handler(OutOfHeap);
  ReadRunSortBudget();
  // Both screen streams are buffered (line by line only on a terminal);
  // ErrorStream keeps their texts in order in one pipe or file.
  static char errorBuffer[8192];
  std::setvbuf(stderr, errorBuffer, _IOFBF, sizeof errorBuffer);
  FILE* mainFile = nullptr;
  bool stop = Initialise(argc, argv, &mainFile);
  std::fflush(nullptr);
  if (stop) return 3;
  GenerateProgram(mainFile);
  PrintSummary();
  LogPrintf("\nTranscript written on file %s.log.", OutputPath.c_str());
  LogPrintf("\nGoodbye!\n");
  if (Transcript) {
    // Its text is the screen's: a transcript cut short is told on the error stream only.
    FILE* transcript = Transcript;
    Transcript = nullptr;
    CloseOutputFile(transcript, OutputPath + ".LOG");
  }
  return ErrorCount > 0 || RunFailed ? 2 : 0;
}
