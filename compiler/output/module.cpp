// The header and the main C module of a run.
#include "output/module.h"

#include <strings.h>

#include "codegen/builtins.h"
#include "codegen/ctext.h"
#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "codegen/toplevel.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "output/buildfiles.h"
#include "output/functionfiles.h"
#include "output/globalsyms.h"

static std::string Box(int count, char byte) { return std::string(count, byte); }

static bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Start of the last component of a path.
static size_t BaseStart(const std::string& path) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (IsSeparator(path[i])) start = i + 1;
  return start;
}

static bool SameIgnoringCase(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// t, nil, pause and pi belong to the runtime: no INT line, no registration.
static bool IsRuntimeSymbol(const std::string& identifier) {
  return SameIgnoringCase(identifier, "t") || SameIgnoringCase(identifier, "nil") ||
         SameIgnoringCase(identifier, "pause") || SameIgnoringCase(identifier, "pi");
}

void BeginProgramOutput() {
  NameOutputFiles();
  if (FILE* h = HeaderFile) {
    EmitFormat(h, "//\xB3%s.h \n", OutputPath.c_str());
    EmitFormat(h, "//\xC0%s\n\n", Box(20, '\xC4').c_str());
    std::fputs("#ifdef QVR__MAIN\n\t#define SYMEXP SymExp\n\t#define INT int\n#else\n"
               "\t#define SYMEXP extern SymExp\n\t#define INT extern int\n#endif\n\n",
               h);
  }
  ReadGlobalSymbols(CompilerSettings.globalSymbolsFile);
}

static void FinishHeader() {
  FILE* h = HeaderFile;
  if (!h) return;
  EmitFormat(h, "//\xDA%s\xB7\n", Box(22, '\xC4').c_str());
  std::fputs("//\xB3\tGlobal symbols:   \xBA\n", h);
  EmitFormat(h, "//\xD4%s\xBC\n\n", Box(22, '\xCD').c_str());
  std::fputs("extern int pi; /* *pointer* to a 3.1415926... */\n\n", h);
  ForEachName(&ModuleGlobals, [h](const NameNode& n) {
    if (n.flag && !IsRuntimeSymbol(n.identifier)) EmitFormat(h, "INT %s;\n", n.identifier.c_str());
  });
  EmitFormat(h, "\n\n#undef SYMEXP\n#undef INT\n\n//*** End of %s.h\n", OutputPath.c_str());
  CloseOutputFile(h, OutputPath + ".h");
  HeaderFile = nullptr;
}

// Short name of a source in BuggyFile: its last component, at most eight
// characters, cut at the first full stop.
static std::string ShortName(const std::string& name) {
  std::string s = name.substr(BaseStart(name)).substr(0, 8);
  size_t stop = s.find('.');
  return stop == std::string::npos ? s : s.substr(0, stop);
}

static bool IsLambdaRecord(const FunctionRecord& r) { return SameIgnoringCase(r.lispName, "lambda"); }

static int WriteFunctionTable(FILE* m) {
  std::fputs("struct TFUNC tfunc [] = {\n", m);
  const size_t count = FunctionRecordTotal();
  size_t i = 0;
  DrainFunctionRecords([m, count, &i](const FunctionRecord& r) {
    const std::string name = CStringText(r.lispName);
    const std::string function = FunctionValueText(r.cFunctionName, r.argumentCount);
    // A function named lambda gets no wrapper, so its row names none.
    if (CompilerSettings.registerFunctions && !IsLambdaRecord(r))
      EmitFormat(m, "\t{\"%s\", &%s, %s, reghnd_%s, %d, 0}", name.c_str(), r.identifier.c_str(),
                   function.c_str(), r.cFunctionName.c_str(), r.argumentCount);
    else
      EmitFormat(m, "\t{\"%s\", &%s, %s, NULL, %d, 0}", name.c_str(), r.identifier.c_str(),
                   function.c_str(), r.argumentCount);
    std::fputs(++i < count ? ",\n" : "\n", m);
  });
  std::fputs("};\n\n\n", m);
  return static_cast<int>(count);
}

static void WriteBuggyFile(FILE* m) {
  if (DebugFileCount != -1) {
    std::fputs("char * BuggyFile [] = {", m);
    for (const SourceNode& s : SourceList)
      if (s.debugIndex != -1) EmitFormat(m, "\n\t\"%s\", ", CStringText(ShortName(s.name)).c_str());
    std::fputs("\tNULL\n};\n", m);
  } else {
    std::fputs("char * BuggyFile [1] = { NULL };\n", m);
  }
  std::fputs("\n\n", m);
}

static void WriteInitApp(FILE* m, int records) {
  const long hash = CompilerSettings.hashSize;
  const int sync = CompilerSettings.syncMode;
  std::fputs("\n#ifdef ACRXAPP\n\nvoid initApp(int *tcnt) {\n        int stat, scode=RSRSLT;\n", m);
  EmitFormat(m, "        Quelda_Init (%ld, %d);\n", hash, sync);
  std::fputs("\n#else\n\nvoid initApp(int argc, char *argv[], int *tcnt) {\n"
             "        int stat, scode=RSRSLT;\n",
             m);
  EmitFormat(m, "        Quelda_Init (argc, argv, %ld, %d);\n", hash, sync);
  std::fputs("\n#endif\n\n", m);
  ForEachName(&ModuleGlobals, [m, sync](const NameNode& n) {
    if (!n.flag || IsRuntimeSymbol(n.identifier)) return;
    const char* insert = sync == 1 && !IsGlobalSymbol(n.lispName) ? "InsLocal" : "InsGlobal";
    EmitFormat(m, "        %s = %s (AtomList, \"%s\", ", n.identifier.c_str(), insert,
                 CStringText(n.lispName).c_str());
    if (IsSubrName(n.identifier))
      std::fputs("QVRSubr);\n", m);
    else if (IsExtSubrName(n.identifier))
      std::fputs("QVRExtSubr);\n", m);
    else
      std::fputs("NULL);\n", m);
  });
  EmitFormat(m, "        *tcnt = %d;\n", records);
  std::fputs("} /* initApp */\n", m);
}

static void WriteMainModule(FILE* m) {
  WriteModuleHead(m, true);
  ForEachName(&TopLevelRefs, [m](const NameNode& n) {
    if (SameIgnoringCase(n.identifier, "t") || SameIgnoringCase(n.identifier, "nil"))
      EmitFormat(m, "extern SymExp %s;\n", n.lispName.c_str());
    else
      EmitFormat(m, "extern int %s;\n", n.identifier.c_str());
  });
  if (!NameListEmpty(&TopLevelRefs)) std::fputs("\n", m);
  std::fputs("extern SymExp EndArgList;\nextern SymExp DOTTED;\nextern HashTable * AtomList;\n"
             "extern _Boolean ERROR;\n\n",
             m);
  // Separate mode includes the function files of the startup pass only.
  const int firstIncluded = CompilerSettings.combined ? 0 : IncludedFilesFrom;
  if (CompilerSettings.combined || firstIncluded < FunctionFileCount) {
    for (int i = firstIncluded; i < FunctionFileCount; ++i)
      if (!IsAbandonedFileNumber(i))
        EmitFormat(m, "#include \"%s%s.c\"\n", FunctionFilePrefix.c_str(),
                     EncodeFileNumber(i).c_str());
    std::fputs("\n", m);
  }
  int records = WriteFunctionTable(m);
  WriteBuggyFile(m);
  WriteInitApp(m, records);
}

void FinishProgramOutput(FILE* mainFile) {
  FinishHeader();
  if (mainFile) {
    WriteMainModule(mainFile);
    CloseOutputFile(mainFile, OutputPath + ".c");
  }
  WriteBuildFiles();
  int headerCount = 0;
  ReportExternals(&headerCount);
  FreeNameList(&ModuleGlobals);
  FreeNameList(&TopLevelRefs);
  ClearFunctionRecords();
  FreeGlobalSymbols();
  ClearFunctionFiles();
}
