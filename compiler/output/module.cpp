// The header, the main C module and, in separate mode, the per-source C
// files of a run.
#include "output/module.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <vector>

#include "codegen/builtins.h"
#include "codegen/ctext.h"
#include "codegen/function.h"
#include "codegen/namelist.h"
#include "codegen/toplevel.h"
#include "common/diagnostics.h"
#include "host/host.h"
#include "output/buildfiles.h"
#include "output/globalsyms.h"

FILE* HeaderFile = nullptr;
std::string OutputBaseName;
std::string FunctionFilePrefix;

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
  OutputBaseName = OutputPath.substr(BaseStart(OutputPath));
  FunctionFilePrefix = (OutputBaseName + "_____").substr(0, 5);
  if (FILE* h = HeaderFile) {
    std::fprintf(h, "//\xB3%s.h \n", OutputPath.c_str());
    std::fprintf(h, "//\xC0%s\n\n", Box(20, '\xC4').c_str());
    std::fputs("#ifdef QVR__MAIN\n\t#define SYMEXP SymExp\n\t#define INT int\n#else\n"
               "\t#define SYMEXP extern SymExp\n\t#define INT extern int\n#endif\n\n",
               h);
  }
  ReadGlobalSymbols(CompilerSettings.globalSymbolsFile);
}

void WriteModuleHead(FILE* out, bool isMain, bool includedFunctionFile) {
  std::fputs("// Quelda generated source. \n\n", out);
  if (!isMain) {
    if (DebugFileCount != -1) {
      std::fputs("#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc\n", out);
      std::fprintf(out, "//\xC4 Use the following macro for faster execution: %s\n",
                   Box(12, '\xC4').c_str());
      std::fputs("//#define ERRORCHECK if (ERROR) goto ExitProc\n", out);
    } else {
      std::fputs("#define ERRORCHECK if (ERROR) goto ExitProc\n", out);
      std::fprintf(out, "//\xC4 Use the following macro for slower, but breakable execution: %s\n",
                   Box(12, '\xC4').c_str());
      std::fputs("//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc\n", out);
    }
    std::fprintf(out, "//%s\n\n", Box(60, '\xC4').c_str());
  }
  if (CompilerSettings.compiler == CompilerVisualC)
    std::fputs("#pragma warning (disable:4101 4761)\n", out);
  else if (CompilerSettings.compiler != CompilerCc)
    std::fputs("#pragma off (unreferenced);\n", out);
  std::fputs(isMain ? "#define QVR__MAIN\n" : "#undef QVR__MAIN\n", out);
  if ((!CompilerSettings.combined || isMain) && !includedFunctionFile) {
    std::fputs("#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"
               "#include <adslib.h>\n"
               "// undef one-letter symbols to avoid name collision\n"
               "#undef X\n#undef Y\n#undef Z\n#undef T\n"
               "#include \"qvr.h\"\n",
               out);
    std::fprintf(out, "#include \"%s.h\"\n", OutputBaseName.c_str());
  }
  std::fprintf(out, "\n//%s\n\n", Box(32, '\xC4').c_str());
}

// The name with the extension of its last component replaced.
static std::string WithExtension(const std::string& name, bool firstStop, const char* extension) {
  size_t base = BaseStart(name);
  size_t stop = firstStop ? name.find('.', base) : name.rfind('.');
  if (stop == std::string::npos || stop < base) stop = name.size();
  return name.substr(0, stop) + extension;
}

// The per-source files assembled so far in the run.
static std::vector<std::string> AssembledFiles;

// The host path under which HostCreateText creates name: directories
// matched without regard to case, the last component as written, ".C" lowered.
static std::string CreatedPath(const std::string& name) {
  const size_t base = BaseStart(name);
  std::string last = name.substr(base);
  if (last.size() >= 2 && last.compare(last.size() - 2, 2, ".C") == 0) last.back() = 'c';
  return base == 0 ? last : HostResolveName(name.substr(0, base - 1).c_str()) + "/" + last;
}

static bool SameFile(const std::string& path, const std::string& name) {
  std::error_code ec;
  return std::filesystem::equivalent(path, HostResolveName(name.c_str()), ec);
}

// The file of the run that creating the per-source file would destroy (a
// source, the main module, a function file still to be copied in, an
// earlier per-source file), or the empty text.
static std::string FileInTheWay(const std::string& name, int firstFile) {
  const std::string path = CreatedPath(name);
  for (const SourceNode& s : SourceList)
    if (SameFile(path, s.name)) return s.name;
  if (SameFile(path, OutputPath + ".c")) return OutputPath + ".c";
  for (int i = firstFile; i < FunctionFileCount; ++i)
    if (!IsAbandonedFileNumber(i) && SameFile(path, FunctionFileName(i)))
      return FunctionFileName(i);
  for (const std::string& done : AssembledFiles)
    if (SameFile(path, done)) return done;
  return std::string();
}

void AssembleSourceFile(const SourceNode& source, int firstFile) {
  const std::string name = WithExtension(source.name, false, ".C");
  LogPrintf("Assembling %s...\n", name.c_str());
  const std::string taken = FileInTheWay(name, firstFile);
  if (!taken.empty()) {
    std::fprintf(stderr,
                 "\nCannot assemble %s: it would replace %s; its functions stay in their own "
                 "files.\n",
                 name.c_str(), taken.c_str());
    RunFailed = true;
    return;
  }
  FILE* out = HostCreateText(name.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "\nCannot create file %s (%s); its functions stay in their own files.\n",
                 name.c_str(), std::strerror(errno));
    RunFailed = true;
    return;
  }
  AssembledFiles.push_back(name);
  WriteModuleHead(out, false);
  const std::string header = WithExtension(source.name, true, ".h");
  if (FILE* h = HostOpenText(header.c_str())) {
    std::fprintf(out, "#include\"%s\"\n", header.c_str());
    std::fclose(h);
  }
  std::fclose(out);

  // Function files are DOS text already: their bytes are appended unchanged.
  out = HostOpenBinary(name.c_str(), "ab");
  if (!out) {
    std::fprintf(stderr, "\nCannot open file %s (%s) to add its functions.\n", name.c_str(),
                 std::strerror(errno));
    RunFailed = true;
    return;
  }
  for (int i = firstFile; i < FunctionFileCount; ++i) {
    if (IsAbandonedFileNumber(i)) continue;
    const std::string part = FunctionFileName(i);
    FILE* in = HostOpenBinary(part.c_str(), "rb");
    if (!in) {
      std::fprintf(stderr, "\nCannot open function file %s (%s); it is left out of %s.\n",
                   part.c_str(), std::strerror(errno), name.c_str());
      RunFailed = true;
      continue;
    }
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
      std::fwrite(buffer, 1, n, out);
    std::fclose(in);
    HostRemove(part.c_str());
  }
  std::fclose(out);
}

static void FinishHeader() {
  FILE* h = HeaderFile;
  if (!h) return;
  std::fprintf(h, "//\xDA%s\xB7\n", Box(22, '\xC4').c_str());
  std::fputs("//\xB3\tGlobal symbols:   \xBA\n", h);
  std::fprintf(h, "//\xD4%s\xBC\n\n", Box(22, '\xCD').c_str());
  std::fputs("extern int pi; /* *pointer* to a 3.1415926... */\n\n", h);
  for (const NameNode& n : ModuleGlobals.nodes)
    if (n.flag && !IsRuntimeSymbol(n.identifier)) std::fprintf(h, "INT %s;\n", n.identifier.c_str());
  std::fprintf(h, "\n\n#undef SYMEXP\n#undef INT\n\n//*** End of %s.h\n", OutputPath.c_str());
  std::fclose(h);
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
  SortFunctionRecords();
  const size_t count = FunctionRecords.size();
  for (size_t i = 0; i < count; ++i) {
    const FunctionRecord& r = FunctionRecords[i];
    const std::string name = CStringText(r.lispName);
    const std::string function = FunctionValueText(r.cFunctionName, r.argumentCount);
    // A function named lambda gets no wrapper, so its row names none.
    if (CompilerSettings.registerFunctions && !IsLambdaRecord(r))
      std::fprintf(m, "\t{\"%s\", &%s, %s, reghnd_%s, %d, 0}", name.c_str(), r.identifier.c_str(),
                   function.c_str(), r.cFunctionName.c_str(), r.argumentCount);
    else
      std::fprintf(m, "\t{\"%s\", &%s, %s, NULL, %d, 0}", name.c_str(), r.identifier.c_str(),
                   function.c_str(), r.argumentCount);
    std::fputs(i + 1 < count ? ",\n" : "\n", m);
  }
  std::fputs("};\n\n\n", m);
  return static_cast<int>(count);
}

static void WriteBuggyFile(FILE* m) {
  if (DebugFileCount != -1) {
    std::fputs("char * BuggyFile [] = {", m);
    for (const SourceNode& s : SourceList)
      if (s.debugIndex != -1) std::fprintf(m, "\n\t\"%s\", ", CStringText(ShortName(s.name)).c_str());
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
  std::fprintf(m, "        Quelda_Init (%ld, %d);\n", hash, sync);
  std::fputs("\n#else\n\nvoid initApp(int argc, char *argv[], int *tcnt) {\n"
             "        int stat, scode=RSRSLT;\n",
             m);
  std::fprintf(m, "        Quelda_Init (argc, argv, %ld, %d);\n", hash, sync);
  std::fputs("\n#endif\n\n", m);
  for (const NameNode& n : ModuleGlobals.nodes) {
    if (!n.flag || IsRuntimeSymbol(n.identifier)) continue;
    const char* insert = sync == 1 && !IsGlobalSymbol(n.lispName) ? "InsLocal" : "InsGlobal";
    std::fprintf(m, "        %s = %s (AtomList, \"%s\", ", n.identifier.c_str(), insert,
                 CStringText(n.lispName).c_str());
    if (IsSubrName(n.identifier))
      std::fputs("QVRSubr);\n", m);
    else if (IsExtSubrName(n.identifier))
      std::fputs("QVRExtSubr);\n", m);
    else
      std::fputs("NULL);\n", m);
  }
  std::fprintf(m, "        *tcnt = %d;\n", records);
  std::fputs("} /* initApp */\n", m);
}

static void WriteMainModule(FILE* m) {
  WriteModuleHead(m, true);
  for (const NameNode& n : TopLevelRefs.nodes) {
    if (SameIgnoringCase(n.identifier, "t") || SameIgnoringCase(n.identifier, "nil"))
      std::fprintf(m, "extern SymExp %s;\n", n.lispName.c_str());
    else
      std::fprintf(m, "extern int %s;\n", n.identifier.c_str());
  }
  if (!TopLevelRefs.nodes.empty()) std::fputs("\n", m);
  std::fputs("extern SymExp EndArgList;\nextern SymExp DOTTED;\nextern HashTable * AtomList;\n"
             "extern _Boolean ERROR;\n\n",
             m);
  // Separate mode includes the function files of the startup pass only.
  const int firstIncluded = CompilerSettings.combined ? 0 : IncludedFilesFrom;
  if (CompilerSettings.combined || firstIncluded < FunctionFileCount) {
    for (int i = firstIncluded; i < FunctionFileCount; ++i)
      if (!IsAbandonedFileNumber(i))
        std::fprintf(m, "#include \"%s%s.c\"\n", FunctionFilePrefix.c_str(),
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
    std::fclose(mainFile);
  }
  WriteBuildFiles();
  int headerCount = 0;
  ReportExternals(&headerCount);
  FreeNameList(&ModuleGlobals);
  FreeNameList(&TopLevelRefs);
  FunctionRecords.clear();
  FunctionRecords.shrink_to_fit();
  FreeGlobalSymbols();
  ClearAbandonedFileNumbers();
  AssembledFiles.clear();
}
