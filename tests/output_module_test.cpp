// The header, the main module and the global symbols file in-process,
// from a hand-made state of the run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "codegen/builtins.h"
#include "codegen/function.h"
#include "codegen/toplevel.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "driver/run.h"
#include "host/host.h"
#include "output/functionfiles.h"
#include "output/globalsyms.h"
#include "output/module.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

namespace {

// Flushes before it rewinds, so that what was just written can be read back from the start. The
// character is held in an int, which keeps EOF apart from a byte of value 0xFF. The stream stays
// open and the caller closes it.
std::string Text(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::getc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// The output code works on global state and relative file names. Each test therefore starts from a
// reset state inside a scratch directory of its own, and names such as APP.c and APP.h land there.
class FunctionOutput : public ::testing::Test {
 protected:
  // The old working directory is saved before the change, because TearDown needs it to leave the
  // scratch directory again. An ASSERT that fails here ends the set-up, and gtest then skips the
  // test body.
  void SetUp() override {
    ResetCompilerState();
    FreeNameList(&TopLevelRefs);
    FreeGlobalSymbols();
    char buf[4096];
    ASSERT_EQ(getcwd(buf, sizeof buf), buf);
    cwd = buf;
    dir = MakeScratchDir();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    OutputPath = "APP";
    CompilerSettings.target = TargetDos;
    CompilerSettings.compiler = CompilerCc; // DOS with cc has no build files
  }
  // A test may end without Finish and leave the header open, so it is closed here and the global
  // pointer cleared. The working directory is left before the tree is removed, as the process
  // would otherwise stand in a deleted directory.
  void TearDown() override {
    if (HeaderFile) std::fclose(HeaderFile);
    HeaderFile = nullptr;
    FreeGlobalSymbols();
    FreeNameList(&TopLevelRefs);
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    RemoveTree(dir);
    ResetCompilerState();
  }
  // BeginProgramOutput and FinishProgramOutput around a hand-made run;
  // returns the main module and leaves the header in header.
  std::string Finish() {
    // The stream is handed to FinishProgramOutput and not closed here. APP.h and APP.c are read
    // back after that call, so both must be completely written by the time it returns.
    FILE* main = HostCreateText("APP.c", "w");
    ::testing::internal::CaptureStdout();
    FinishProgramOutput(main);
    screen = ::testing::internal::GetCapturedStdout();
    header = ReadBytes("APP.h");
    return ReadBytes("APP.c");
  }
  // The header must be open before BeginProgramOutput runs, because its opening lines go there.
  // Whatever a test writes to HeaderFile between Begin and Finish lands between the opening and
  // the closing part.
  void Begin() {
    HeaderFile = HostCreateText("APP.h", "w");
    ::testing::internal::CaptureStdout();
    BeginProgramOutput();
    screen = ::testing::internal::GetCapturedStdout();
  }
  // id is the name as the C code spells it and name the LISP symbol, as in AcadDSHhelpdlg for
  // acad-helpdlg. An entry added with flag 0 gets no declaration in the header, as Quiet shows
  // below.
  void Global(const char* id, const char* name, int flag) {
    LookupName(&ModuleGlobals, id, name, true, flag);
  }
  std::string cwd, dir, header, screen;
};

// The base name is what follows the last slash or backslash, even when a path mixes both. The
// prefix has five characters: a longer base is cut, MYPROGRAM to MYPRO, and a shorter one filled
// with underscores, x to x____.
TEST_F(FunctionOutput, NamesDerivedFromTheOutputPath) {
  const struct {
    const char* path;
    const char* base;
    const char* prefix;
  } cases[] = {{"APP", "APP", "APP__"},
               {"C:\\WORK\\MYPROG", "MYPROG", "MYPRO"},
               {"sub/dir\\MYPROGRAM", "MYPROGRAM", "MYPRO"},
               {"out/x", "x", "x____"}};
  for (const auto& c : cases) {
    OutputPath = c.path;
    // BeginProgramOutput is called directly here, without Begin, so no header stream is open. The
    // call has to bear a null HeaderFile.
    HeaderFile = nullptr;
    BeginProgramOutput();
    EXPECT_EQ(OutputBaseName, c.base) << c.path;
    EXPECT_EQ(FunctionFilePrefix, c.prefix) << c.path;
  }
}

// Of the names added, Counter alone gets an INT line. Quiet has flag 0, while t and Pause get none
// in spite of flag 1, and pi appears in its fixed extern line instead of one made from the entry.
TEST_F(FunctionOutput, HeaderOpeningAndClosing) {
  Begin();
  LookupName(&ModuleGlobals, "t", "t", true, 0);
  Global("Counter", "counter", 1);
  Global("Quiet", "quiet", 0);
  Global("Pause", "pause", 1);
  Global("Pi", "pi", 1);
  Global("t", "t", 1);
  // Stands for the declaration of a compiled function, which a real run writes while the header is
  // open.
  std::fputs("SymExp F___0 (SymExp);\n", HeaderFile);
  Finish();
  // The literal is broken after \xB3 because a hex escape takes in every hex digit that follows,
  // and the A of APP.h is one. DosText gives the expected text the line ends of the file.
  EXPECT_EQ(header, DosText("//\xB3" "APP.h \n//\xC0" + std::string(20, '\xC4') + "\n\n"
                        "#ifdef QVR__MAIN\n\t#define SYMEXP SymExp\n\t#define INT int\n#else\n"
                        "\t#define SYMEXP extern SymExp\n\t#define INT extern int\n#endif\n\n"
                        "SymExp F___0 (SymExp);\n"
                        "//\xDA" + std::string(22, '\xC4') + "\xB7\n"
                        "//\xB3\tGlobal symbols:   \xBA\n"
                        "//\xD4" + std::string(22, '\xCD') + "\xBC\n\n"
                        "extern int pi; /* *pointer* to a 3.1415926... */\n\n"
                        "INT Counter;\n"
                        "\n\n#undef SYMEXP\n#undef INT\n\n//*** End of APP.h\n"));
  EXPECT_EQ(HeaderFile, nullptr);
}

// Two heads are compared in full: the main module's for Visual C and another module's for cc in
// separate mode. The includes and the closing rule are the same in both, so they are built once.
TEST_F(FunctionOutput, ModuleHeadsByKind) {
  // The expected text keeps its bare \n here, since a tmpfile stream holds what WriteModuleHead
  // wrote. The files opened through HostCreateText are compared through DosText instead.
  FILE* f = std::tmpfile();
  OutputBaseName = "APP";
  CompilerSettings.compiler = CompilerVisualC;
  WriteModuleHead(f, true);
  const std::string includes =
      "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n#include <adslib.h>\n"
      "// undef one-letter symbols to avoid name collision\n"
      "#undef X\n#undef Y\n#undef Z\n#undef T\n#include \"qvr.h\"\n#include \"APP.h\"\n";
  const std::string rule = "\n//" + std::string(32, '\xC4') + "\n\n";
  EXPECT_EQ(Text(f), "// Quelda generated source. \n\n#pragma warning (disable:4101 4761)\n"
                     "#define QVR__MAIN\n" + includes + rule);
  std::fclose(f);

  f = std::tmpfile();
  CompilerSettings.compiler = CompilerCc;
  CompilerSettings.combined = false;
  DebugFileCount = 0;
  WriteModuleHead(f, false);
  EXPECT_EQ(Text(f), "// Quelda generated source. \n\n"
                     "#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc\n"
                     "//\xC4 Use the following macro for faster execution: " +
                         std::string(12, '\xC4') + "\n" +
                         "//#define ERRORCHECK if (ERROR) goto ExitProc\n//" +
                         std::string(60, '\xC4') + "\n\n#undef QVR__MAIN\n" + includes + rule);
  std::fclose(f);
}

// One long piece of the main module is searched for as a whole, so the order of its sections is
// tested along with their text. The module head before it is left to the test above.
TEST_F(FunctionOutput, MainModuleDeclarationsTableAndInitialisation) {
  Begin();
  CompilerSettings.registerFunctions = true;
  CompilerSettings.syncMode = 1;
  // Counter and LIMIT make counter and limit global whatever their case, which turns their lines
  // below into InsGlobal. The name other belongs to no entry of this run and adds no line.
  WriteBytes("shared.txt", "Counter\n  LIMIT other\n");
  ReadGlobalSymbols("shared.txt");
  LookupName(&ModuleGlobals, "t", "t", true, 0);
  LookupName(&ModuleGlobals, "nil", "nil", true, 0);
  LookupName(&ModuleGlobals, "pi", "pi", true, 0);
  Global("Counter", "counter", 1);
  Global("Limit", "limit", 1);
  Global("Car", "car", 1);
  Global("AcadDSHhelpdlg", "acad-helpdlg", 1);
  Global("Loose", "loose", 1);
  Global("Nil", "nil", 1);
  LookupName(&TopLevelRefs, "Zed", "zed", true, 1);
  LookupName(&TopLevelRefs, "t", "t", true, 1);
  LookupName(&TopLevelRefs, "Lambda", "lambda", true, 1);
  // The records are added as zed, t, lambda, but the table is expected in the order of the names:
  // lambda, t, zed. The last argument returns as the fifth column, and -1 goes with a cast of the
  // function pointer.
  AddFunctionRecord("zed", "Zed", "Zed___0", 2);
  AddFunctionRecord("t", "t", "t___1", -1);
  AddFunctionRecord("lambda", "Lambda", "Lambda___2", 0);
  // No function file exists in this test, so the count is set by hand. A count of 3 gives the
  // includes for numbers 0 to 2, whose names are the five-character prefix and the number filled
  // to three, eight in all.
  FunctionFileCount = 3;
  std::string m = Finish();
  EXPECT_NE(m.find(DosText("\n//" + std::string(32, '\xC4') + "\n\n"
                       "extern int Zed;\nextern SymExp t;\nextern int Lambda;\n\n"
                       "extern SymExp EndArgList;\nextern SymExp DOTTED;\n"
                       "extern HashTable * AtomList;\nextern _Boolean ERROR;\n\n"
                       "#include \"APP____0.c\"\n#include \"APP____1.c\"\n#include \"APP____2.c\"\n\n"
                       "struct TFUNC tfunc [] = {\n"
                       "\t{\"lambda\", &Lambda, Lambda___2, NULL, 0, 0},\n"
                       "\t{\"t\", &t, (SymExp (*)()) t___1, reghnd_t___1, -1, 0},\n"
                       "\t{\"zed\", &Zed, Zed___0, reghnd_Zed___0, 2, 0}\n"
                       "};\n\n\n"
                       "char * BuggyFile [1] = { NULL };\n\n\n"
                       "\n#ifdef ACRXAPP\n\nvoid initApp(int *tcnt) {\n"
                       "        int stat, scode=RSRSLT;\n        Quelda_Init (3001, 1);\n"
                       "\n#else\n\nvoid initApp(int argc, char *argv[], int *tcnt) {\n"
                       "        int stat, scode=RSRSLT;\n        Quelda_Init (argc, argv, 3001, 1);\n"
                       "\n#endif\n\n"
                       "        Counter = InsGlobal (AtomList, \"counter\", NULL);\n"
                       "        Limit = InsGlobal (AtomList, \"limit\", NULL);\n"
                       "        Car = InsLocal (AtomList, \"car\", QVRSubr);\n"
                       "        AcadDSHhelpdlg = InsLocal (AtomList, \"acad-helpdlg\", QVRExtSubr);\n"
                       "        Loose = InsLocal (AtomList, \"loose\", NULL);\n"
                       "        *tcnt = 3;\n} /* initApp */\n")),
            std::string::npos)
      << m;
  // Everything of the run is released.
  EXPECT_TRUE(ModuleGlobals.nodes.empty());
  EXPECT_TRUE(TopLevelRefs.nodes.empty());
  EXPECT_TRUE(FunctionRecords.empty());
  // The symbols read from shared.txt must go as well, or a later run in the same process would
  // still treat counter as global.
  EXPECT_FALSE(IsGlobalSymbol("counter"));
}

TEST_F(FunctionOutput, EmptyProgramAndDebugTable) {
  Begin();
  CompilerSettings.combined = false;
  DebugFileCount = 1;
  // The two sources with a number of 0 or more enter the BuggyFile table, and the one with -1 is
  // left out. Directory and extension are dropped and the name is cut to eight characters,
  // LONGNAME1 to LONGNAME.
  SourceList = {{"C:\\LISP\\LONGNAME1.LSP", 0}, {"plain.lsp", -1}, {"sub/TOOLS.LSP", 1}};
  std::string m = Finish();
  EXPECT_NE(m.find(DosText("extern _Boolean ERROR;\n\n"
                       "struct TFUNC tfunc [] = {\n};\n\n\n"
                       "char * BuggyFile [] = {\n\t\"LONGNAME\", \n\t\"TOOLS\", \tNULL\n};\n\n\n")),
            std::string::npos)
      << m;
  // Without function records the table has no rows and the count stored is 0. The line end is
  // spelt out here, as this text does not pass through DosText.
  EXPECT_NE(m.find("        *tcnt = 0;\r\n"), std::string::npos);
}

// Separate mode: a per-source file is assembled from its function files,
// but never over a file that the run still needs.
TEST_F(FunctionOutput, PerSourceFileNeverReplacesAFileOfTheRun) {
  CompilerSettings.combined = false;
  OutputBaseName = "APP";
  const std::string function = DosText("SymExp F (SymExp _END_)\n{\n}\n");
  WriteBytes("APP.c", "main module");
  WriteBytes("src.c", "(defun f () 1)\n");
  WriteBytes("b.h", "");
  SourceList = {{"APP____0.LSP", -1}, {"src.c", -1}, {"./APP.LSP", -1}, {"b.lsp", -1},
                {"b.x", -1}};
  const struct {
    const char* source;
    const char* message; // empty: assembled
  } cases[] = {
      {"APP____0.LSP", "it would replace APP____0.C"}, // its own function file
      {"src.c", "it would replace src.c"},             // the source itself
      {"./APP.LSP", "it would replace APP.c"},         // the main module
      {"b.lsp", ""},
      {"b.x", "it would replace b.C"},                 // a per-source file of the run
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // The old count is the number of this source's single function file, and the new count stands
    // one past it. The cases depend on their order: APP____0.LSP collides because its function
    // file gets number 0, and b.x because b.lsp was assembled just before.
    const int first = FunctionFileCount++;
    const std::string part = "APP____" + std::to_string(first) + ".c";
    WriteBytes(part, function);
    // The flag would stay set after a refused file, so it is cleared for each case to show the
    // result of that case alone.
    RunFailed = false;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    AssembleSourceFile({c.source, -1}, first);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    if (*c.message) {
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
      EXPECT_TRUE(RunFailed);
      EXPECT_EQ(ReadBytes(part), function); // kept for the user
    } else {
      EXPECT_EQ(err, "");
      EXPECT_FALSE(RunFailed);
      EXPECT_FALSE(FileExists(part));
    }
  }
  EXPECT_EQ(ReadBytes("APP.c"), "main module");
  EXPECT_EQ(ReadBytes("src.c"), "(defun f () 1)\n");
  // The text before the include varies with the module head, so the end of the file is compared.
  // The function text already has DOS line ends and must not be converted twice.
  const std::string b = ReadBytes("b.c"), tail = DosText("#include\"b.h\"\n") + function;
  EXPECT_EQ(b.substr(b.size() - tail.size()), tail);
  RunFailed = false;
  Finish(); // ends the run: the next one may assemble b.C again
}

// The list mixes double spaces, a tab, both kinds of line end, an empty line and a repeated name,
// and its last name has no line end. Names must match whole: neither coun nor counter2 counts as
// counter.
TEST_F(FunctionOutput, GlobalSymbolNamesAnyCaseAnyLayout) {
  WriteBytes("g.txt", "Counter  foo\r\n\tBAR\n\nfoo\nlast");
  ReadGlobalSymbols("G.TXT"); // matched like every input name: without regard to case
  for (const char* yes : {"counter", "COUNTER", "foo", "bar", "Last"})
    EXPECT_TRUE(IsGlobalSymbol(yes)) << yes;
  for (const char* no : {"baz", "", "coun", "counter2"}) EXPECT_FALSE(IsGlobalSymbol(no)) << no;
}

TEST_F(FunctionOutput, AMissingGlobalSymbolsFileIsToldOnTheScreenOnly) {
  FILE* transcript = std::tmpfile();
  Transcript = transcript;
  ::testing::internal::CaptureStdout();
  ReadGlobalSymbols("missing.txt");
  ReadGlobalSymbols(""); // no name: nothing to read, nothing to say
  std::string out = ::testing::internal::GetCapturedStdout();
  // The global pointer is cleared before the stream is closed below, so that no later output goes
  // to a closed file.
  Transcript = nullptr;
  EXPECT_EQ(out, "Cannot open global symbols file. All symbols will remain local.\n\n");
  EXPECT_EQ(Text(transcript), "");
  std::fclose(transcript);
  EXPECT_FALSE(IsGlobalSymbol("missing"));
}

} // namespace
