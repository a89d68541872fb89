#include "support/snippet.h"

#include <cstdio>

#include "codegen/builtins.h"
#include "codegen/definitions.h"
#include "codegen/expr.h"
#include "codegen/function.h"
#include "codegen/quoted.h"
#include "codegen/toplevel.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "host/host.h"
#include "output/functionfiles.h"
#include "reader/reader.h"

// Tests that compile in this process read the files at once.
static const bool WritesInForeground = (HostBackgroundWrites = false, true);

void ResetCompilerState() {
  CompilerSettings = Settings();
  DebugFileCount = -1;
  OutputPath = "APP";
  SourceList.clear();
  FreeNameList(&ModuleGlobals);
  ClearFunctionRecords();
  StartupActive = true;
  FunctionFileCount = 0;
  IncludedFilesFrom = MaxFunctionFiles;
  ClearDefinitions();
  MessagesMuted = false;
  ErrorCheckLevel = 0;
  ErrorCheckLines = 0;
  CurrentDebugIndex = -1;
  SlotOverflow = false;
  QuoteDepth = -1;
  ErrorCount = WarningCount = 0;
  FormError = false;
  if (SymbolTable.size() != static_cast<size_t>(CompilerSettings.hashSize))
    AllocateSymbolTable(CompilerSettings.hashSize);
}

static long FormsRead = 0;

CellIndex ReadSnippet(const std::string& text) {
  if (SymbolTable.empty()) AllocateSymbolTable(CompilerSettings.hashSize);
  ResetMemory(FormsRead++);
  FormError = false;
  std::string copy = text + "\n";
  FILE* in = fmemopen(const_cast<char*>(copy.data()), copy.size(), "r");
  BeginSource(in, "<snippet>");
  CellIndex form = ReadForm();
  std::fclose(in);
  return form;
}

std::string CompileSnippet(const std::string& text, int target, SnippetFunction* fn, int* result,
                           int depth, int indent) {
  SnippetFunction local;
  if (!fn) fn = &local;
  CellIndex form = ReadSnippet(text);
  FILE* out = std::tmpfile();
  const FormContext cx = {out,          &fn->stackBits, &fn->stackHigh, &fn->intBits,
                          &fn->intHigh, &ModuleGlobals, &fn->own,       &fn->refs,
                          depth,        indent};
  int r = CompileExpr(cx, form, target);
  if (result) *result = r;
  std::string s;
  std::rewind(out);
  for (int c; (c = std::getc(out)) != EOF;) s += static_cast<char>(c);
  std::fclose(out);
  return s;
}
