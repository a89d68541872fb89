// The function compiler in-process: file names and numbers, the function
// file written head first around the body, the header prototypes and the
// registration wrapper.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "codegen/builtins.h"
#include "codegen/emit.h"
#include "codegen/function.h"
#include "codegen/toplevel.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "host/host.h"
#include "output/functionfiles.h"
#include "output/module.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

namespace {

// Counts occurrences that do not overlap, stepping over each match by its full length. The piece
// must not be empty, or the position would stay where it is and the loop would not end.
size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t p = 0; (p = text.find(piece, p)) != std::string::npos; p += piece.size()) ++n;
  return n;
}

// Expected texts are written with plain newlines and passed through DosText, since the function
// files use CR LF. ERRORCHECK jumps to ExitProc, which is why a function with a generated stack
// ends in that label and frees its locals and stack after it.
const std::string CombinedHead =
    "// Quelda generated source. \n\n"
    "#define ERRORCHECK if (ERROR) goto ExitProc\n"
    "//\xC4 Use the following macro for slower, but breakable execution: " +
    std::string(12, '\xC4') + "\n" +
    "//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc\n"
    "//" + std::string(60, '\xC4') + "\n\n"
    "#pragma off (unreferenced);\n"
    "#undef QVR__MAIN\n"
    "\n//" + std::string(32, '\xC4') + "\n\n";

const std::string Banner = "//\xC0" + std::string(11, '\xC4') + std::string(28, '\xCD') + "\n\n";

// Runs the compiler on real files: function files go to a scratch directory that is the working
// directory during a test, prototypes to a temporary HeaderFile. Compile returns the text of the
// function file and keeps slot, name, count and screen output in the members.
class FunctionCompile : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCompilerState();
    OutputPath = "APP";
    CompilerSettings.comments = false;
    RunFailed = false;
    char buf[4096];
    ASSERT_EQ(getcwd(buf, sizeof buf), buf);
    // Remembered so that TearDown can return there. OutputPath has no directory part, so whatever
    // is compiled after the chdir below lands in the scratch directory.
    cwd = buf;
    dir = MakeScratchDir();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    HeaderFile = std::tmpfile();
  }
  void TearDown() override {
    // Closing the temporary file also deletes it. The pointer is cleared because it is a global
    // that outlives the test.
    std::fclose(HeaderFile);
    HeaderFile = nullptr;
    int count = 0;
    ::testing::internal::CaptureStdout();
    ReportExternals(&count);
    ::testing::internal::GetCapturedStdout();
    // The scratch directory has to be left before its removal.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    RemoveTree(dir);
    RunFailed = false;
    ResetCompilerState();
  }
  std::string Header() {
    // The flush makes buffered prototypes readable from the start. Reading on to the end of file
    // puts the position back at the end and is also what permits writing again without a seek, so
    // tests can compile more functions after a call; the next call returns old and new prototypes
    // together.
    std::fflush(HeaderFile);
    std::rewind(HeaderFile);
    std::string s;
    for (int c; (c = std::getc(HeaderFile)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  static std::string FileText(int number) {
    return ReadBytes(HostResolveName(FunctionFileName(number).c_str()));
  }
  // Compiles a (defun name params . body) or (lambda ...) snippet.
  std::string Compile(const std::string& text) {
    // Read before the capture starts, which keeps the reader's own message out of the captured
    // output. For a defun the compiler gets the rest of the list, beginning with the name; a
    // lambda form is passed whole.
    CellIndex form = ReadSnippet(text);
    CellIndex definition = SymbolName(Car(form)) == "defun" ? Cdr(form) : form;
    // Taken before compiling, because the outer function claims its number first and nested ones
    // count on from there. Afterwards FunctionFileCount may be several higher.
    const int number = FunctionFileCount;
    ::testing::internal::CaptureStdout();
    slot = CompileFunction(definition, NewSlot, &ModuleGlobals, &name, &count);
    out = ::testing::internal::GetCapturedStdout();
    return FileText(number);
  }
  std::string cwd, dir, name, out;
  int slot = 0, count = 0;
};

TEST(FunctionNames, FileNumbersAreThreeBase36Digits) {
  // Digits run from 0 to 9 and then a to z, padded on the left with underscores to three
  // characters. For example, 36 is _10, 1332 = 1296 + 36 is 110, and 46655 = 36 * 36 * 36 - 1 is
  // the last value that fits.
  const std::pair<int, const char*> cases[] = {
      {0, "__0"},    {9, "__9"},    {10, "__a"},   {35, "__z"},   {36, "_10"},   {37, "_11"},
      {1295, "_zz"}, {1296, "100"}, {1297, "101"}, {1332, "110"}, {46655, "zzz"}};
  for (const auto& c : cases) EXPECT_EQ(EncodeFileNumber(c.first), c.second) << c.first;
}

TEST(FunctionNames, UnitNamesKeepTheDirectoryAndPadThePrefix) {
  // A plain test without the fixture, so it resets the compiler state itself before and after. The
  // base name is cut or padded to five characters and the number follows: AB becomes AB___ plus
  // __0, MYPROGRAM becomes MYPRO plus __2. Only names that are not for startup advance the count.
  ResetCompilerState();
  OutputPath = "C:\\WORK\\AB";
  EXPECT_EQ(MakeUnitName(false, ".C"), "C:\\WORK\\AB_____0.C");
  EXPECT_EQ(MakeUnitName(false, ".C"), "C:\\WORK\\AB_____1.C");
  EXPECT_EQ(MakeUnitName(true, ".LSP"), "C:\\WORK\\AB_____S.LSP");
  EXPECT_EQ(FunctionFileCount, 2); // the startup name takes no number
  OutputPath = "sub/MYPROGRAM";
  EXPECT_EQ(MakeUnitName(false, ".C"), "sub/MYPRO__2.C");
  FunctionFileCount = 36;
  OutputPath = "APP";
  EXPECT_EQ(MakeUnitName(false, ".C"), "APP___10.C");
  EXPECT_EQ(FunctionFileName(1296), "APP__100.C");
  ResetCompilerState();
}

// The whole file is compared, which fixes the order of its parts. An empty body still stores NULL
// in slot 0, and the single SymExp in the prototype is the end marker, not a parameter.
TEST_F(FunctionCompile, EmptyFunctionWholeFileAndPrototype) {
  std::string text = Compile("(defun f ())");
  EXPECT_EQ(text, DosText(CombinedHead + "\n\n//\xB3 Function: f\n" + Banner +
                      "SymExp F___0 (SymExp _END_)\n{\n"
                      "\n    SymExp stack [1];\n"
                      "\n"
                      "\n    InsertStack (stack, 1);"
                      "\n\tstack [0] = NULL;\n"
                      "\nExitProc:\n"
                      "\n    RemoveStack ();"
                      "\n    \n    return NULL;"
                      "\n} /* F___0 (f) */\n"
                      "\n\n#undef ERRORCHECK\n"));
  EXPECT_EQ(Header(), "SymExp F___0 (SymExp);\n");
  EXPECT_EQ(name, "F___0");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(FunctionFileCount, 1);
  EXPECT_FALSE(FileExists("tmp___0.$c$")); // the body file lives only during the call
  EXPECT_EQ(ErrorCheckLevel, 0);
}

// A body of nothing but inline text brings its own return, so no stack, exit label or final return
// is written. The parameter list is open and count is -1 rather than the number of parameters.
TEST_F(FunctionCompile, InlineOnlyFunctionTakesAnyArgumentsAndReturnsByItself) {
  std::string text = Compile("(defun g (x) (qvr::inline \"return GetLocal (AtomList, X);\"))");
  EXPECT_EQ(Header(), "SymExp G___0 (SymExp, SymExp, ...);\n");
  EXPECT_NE(text.find(DosText("SymExp G___0 (SymExp _arg0_, SymExp _END_, ...)\n{\n"
                          "\n    extern HashTable *AtomList;\n"
                          "// Declare argument variable holders.\n\n    int X;")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("return GetLocal (AtomList, X);"), std::string::npos);
  EXPECT_EQ(text.find("stack"), std::string::npos);
  EXPECT_EQ(text.find("ExitProc:"), std::string::npos);
  EXPECT_EQ(text.find("return NULL"), std::string::npos);
  EXPECT_EQ(count, -1);
}

// In (a b / c a) the second a adds no local, as the name is already an argument. Local holders are
// declared before argument holders, but arguments are initialised and deleted first.
TEST_F(FunctionCompile, ArgumentsLocalsAndRepeatedNames) {
  std::string text = Compile("(defun f (a b / c a) (setq c a))");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Count(text, "int C;"), 1u);
  EXPECT_NE(text.find(DosText("// Declare local variable holders.\n\n    int C;\n"
                          "// Declare argument variable holders.\n\n    int A;\n    int B;\n"
                          "// Initialize argument values.\n\n"
                          "    A = InsLocal (AtomList, \"a\", _arg0_);\n\n"
                          "    B = InsLocal (AtomList, \"b\", _arg1_);\n"
                          "// Initialize local variables.\n\n"
                          "    C = InsLocal (AtomList, \"c\", NULL);\n\n\n")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(DosText("\n    DelLocal (AtomList, A);\n    DelLocal (AtomList, B);"
                          "\n    DelLocal (AtomList, C);\n    RemoveStack ();")),
            std::string::npos);

  // A repeated parameter keeps both positions in the signature and in count, while variable and
  // initialisation are written once.
  text = Compile("(defun f (a a) a)");
  EXPECT_EQ(count, 2);
  EXPECT_NE(text.find("SymExp F___1 (SymExp _arg0_, SymExp _arg1_, SymExp _END_)"),
            std::string::npos);
  EXPECT_EQ(Count(text, "InsLocal"), 1u);
  EXPECT_EQ(Count(text, "int A;"), 1u);
  EXPECT_NE(Header().find("SymExp F___1 (SymExp, SymExp, SymExp);\n"), std::string::npos);
}

// A local that bears a built-in's name starts with a subr value in place of NULL: QVRSubr for car,
// QVRExtSubr for acad-colordlg.
TEST_F(FunctionCompile, LocalsNamedAfterBuiltinsStartAsSubrs) {
  std::string text = Compile("(defun f (/ car acad-colordlg x) nil)");
  EXPECT_NE(text.find("Car = InsLocal (AtomList, \"car\", QVRSubr);"), std::string::npos) << text;
  EXPECT_NE(text.find("AcadDSHcolordlg = InsLocal (AtomList, \"acad-colordlg\", QVRExtSubr);"),
            std::string::npos);
  EXPECT_NE(text.find("X = InsLocal (AtomList, \"x\", NULL);"), std::string::npos);
}

TEST_F(FunctionCompile, IntegerStackOnlyWhenUsed) {
  std::string text = Compile("(defun f (x) (princ x))");
  EXPECT_EQ(text.find("intStack"), std::string::npos);
  text = Compile("(defun f (x) (cond (x 1) (t 2)))");
  EXPECT_NE(text.find(DosText("\n    SymExp stack [1];\n    int intStack [1];\n")), std::string::npos)
      << text;
}

TEST_F(FunctionCompile, GlobalsAreDeclaredOnceAndTruthByItsLispName) {
  // Both uses of g share one declaration. The symbol t is declared as a lower-case t, where the
  // usual identifier would begin with a capital.
  std::string text = Compile("(defun f () (princ g) (setq g 1) t)");
  EXPECT_EQ(Count(text, "extern int G;\r\n"), 1u);
  EXPECT_NE(text.find(DosText("{\n\n    extern int G;\n\n    extern int t;\n    SymExp stack [")),
            std::string::npos)
      << text;
}

TEST_F(FunctionCompile, CFunctionNamesWithAndWithoutDirectCalls) {
  Compile("(defun abcdefghijklmnopqrstuvwxyz ())");
  // The name part is cut after 24 characters, at x, before the file number is added.
  EXPECT_EQ(name, "Abcdefghijklmnopqrstuvwx___0");
  CompilerSettings.inlineCalls = true;
  Compile("(defun foo ())");
  EXPECT_EQ(name, "userFunc_Foo");
  Compile("(lambda (x) x)");
  // With direct calls on, foo is named without a number, matching what such a call writes, yet it
  // still used up number 1, so the lambda is number 2.
  EXPECT_EQ(name, "Lambda___2");
}

TEST_F(FunctionCompile, RegistrationWrapperButNotForALambda) {
  CompilerSettings.registerFunctions = true;
  std::string text = Compile("(defun c:two (a b) a)");
  // The wrapper's prototype precedes that of the function. For two parameters the wrapper declares
  // arg [3] and passes arg [1] and arg [2].
  EXPECT_EQ(Header(), "int reghnd_CCOLtwo___0 ();\nSymExp CCOLtwo___0 (SymExp, SymExp, SymExp);\n");
  EXPECT_NE(text.find(DosText("\n\n#undef ERRORCHECK\n\nint reghnd_CCOLtwo___0 ()\n{\n")),
            std::string::npos);
  EXPECT_NE(text.find(DosText("\tSymExp arg [3];\n")), std::string::npos);
  EXPECT_NE(text.find(DosText("\t\tfunction = GetFunction (GetLocal (AtomList, CCOLtwo));\n"
                          "\t\tif (!ERROR)\n"
                          "\t\t\tresult = function /* c:two */ (arg [1],\n\t\t\t\t  arg [2], "
                          "EndArgList);\n")),
            std::string::npos)
      << text;
  const std::string last = "} // reghnd_CCOLtwo___0\r\n";
  // Guards the subtraction below, which would wrap around for a text shorter than last.
  ASSERT_GT(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);

  text = Compile("(lambda (x) x)");
  EXPECT_EQ(text.find("reghnd"), std::string::npos);
  EXPECT_EQ(Header().find("reghnd_Lambda"), std::string::npos);
}

TEST_F(FunctionCompile, OnlyOutermostFunctionsAreRegistered) {
  // The handler's name is a local of the command: a wrapper for it would
  // name a variable that does not exist at file scope.
  CompilerSettings.registerFunctions = true;
  std::string outer = Compile("(defun c:safe (/ *error*) (defun *error* (msg) (princ msg)) (princ))");
  std::string inner = FileText(1);
  EXPECT_NE(inner.find("SymExp ASTerrorAST___1 (SymExp _arg0_, SymExp _END_)"), std::string::npos);
  EXPECT_EQ(inner.find("reghnd"), std::string::npos) << inner;
  EXPECT_NE(outer.find("int reghnd_CCOLsafe___0 ()"), std::string::npos);
  // The handler is file 1 but its prototype comes first, since a nested function is completed
  // while the outer one is still being compiled.
  EXPECT_EQ(Header(), "SymExp ASTerrorAST___1 (SymExp, SymExp);\n"
                      "int reghnd_CCOLsafe___0 ();\nSymExp CCOLsafe___0 (SymExp);\n");
}

TEST_F(FunctionCompile, DebugAndTimingStatements) {
  // Index 0 already turns debugging on; -1 is the value that turns it off, as done below before
  // the timing part.
  CurrentDebugIndex = 0;
  std::string text = Compile("(defun f ())");
  EXPECT_NE(text.find(DosText("\n\n\n    debugENTER (\"f\");\n    InsertStack")), std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n    debugEXIT (NULL);\r\nExitProc:"), std::string::npos);
  text = Compile("(defun f (a) a)");
  EXPECT_NE(text.find("\r\n    debugARGUMENT (\"a \",_arg0_); "), std::string::npos);
  EXPECT_NE(text.find("\r\n    debugEXIT (stack[0]);"), std::string::npos);
  CurrentDebugIndex = -1;

  CompilerSettings.measurePerformance = true;
  // The Lisp name is p\q. Its backslash is doubled in the C string, and prev carries the value
  // from TimerStart to TimerStop, which comes after RemoveStack.
  text = Compile("(defun p\\q ())");
  EXPECT_NE(text.find(DosText("\n    int prev; TimerStart(\"p\\\\q\", &prev);")), std::string::npos)
      << text;
  EXPECT_NE(text.find(DosText("\n    RemoveStack ();\n    TimerStop(prev); \n    \n    return NULL;")),
            std::string::npos);
}

TEST_F(FunctionCompile, SeparateModeHasNoHeadButTheRuntimeExterns) {
  // Here ERRORCHECK is neither defined nor undefined in the file, and the run-time names are
  // declared inside the function instead. The comparison at offset 0 makes sure nothing stands
  // before the function's banner.
  CompilerSettings.combined = false;
  std::string text = Compile("(defun f ())");
  EXPECT_EQ(text.compare(0, 20, DosText("\n\n//\xB3 Function: f\n").substr(0, 20)), 0) << text;
  EXPECT_NE(text.find(DosText("\n    extern SymExp EndArgList;\n    extern SymExp DOTTED;"
                          "\n    extern HashTable *AtomList;\n    extern _Boolean ERROR;"
                          "\n    SymExp stack [1];")),
            std::string::npos);
  EXPECT_EQ(text.find("#undef ERRORCHECK"), std::string::npos);
}

TEST_F(FunctionCompile, NamesInCommentsAndStringsKeepTheCValid) {
  std::string text = Compile("(defun a*/b\\ (x) x)");
  EXPECT_NE(text.find("//\xB3 Function: a*/b\\.\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("/* AASTSLSbBSL___0 (a* /b\\) */"), std::string::npos);
  CompilerSettings.registerFunctions = true;
  text = Compile("(defun x*/ () 1)");
  EXPECT_NE(text.find("function /* x* / */ (EndArgList);"), std::string::npos) << text;
}

// CompileFunction is called directly because the fixture's Compile would go on to read a function
// file, and none exists here. The error state is cleared for each case, so an ErrorCount of 1
// means one message per definition, and no file number is used up.
TEST_F(FunctionCompile, InvalidDefinitionsWriteNothing) {
  const char* cases[] = {"(lambda (1) x)", "(lambda (a nil) x)", "(lambda (a \"b\" c) x)",
                         "(lambda ((a)) x)", "(defun 3 (a))", "(defun nil ())"};
  for (const char* c : cases) {
    ErrorCount = 0;
    FormError = false;
    CellIndex form = ReadSnippet(c);
    CellIndex definition = SymbolName(Car(form)) == "defun" ? Cdr(form) : form;
    ::testing::internal::CaptureStdout();
    slot = CompileFunction(definition, NewSlot, &ModuleGlobals, &name, &count);
    out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "\nError: Bad argument type. (Defun)\n") << c;
    EXPECT_EQ(slot, NoResult);
    EXPECT_EQ(name, "NULL");
    EXPECT_EQ(ErrorCount, 1);
  }
  EXPECT_EQ(FunctionFileCount, 0);
  EXPECT_EQ(Header(), "");
  EXPECT_TRUE(ListFiles(".").empty());
}

TEST_F(FunctionCompile, NoFileNumberIsUsedTwice) {
  // Three base-36 digits allow 46656 names, so the count starts at the limit. Two functions are
  // tried but the message may appear once. The snippets are read inside the capture, so
  // occurrences are counted and the output is not compared whole.
  FunctionFileCount = MaxFunctionFiles;
  ::testing::internal::CaptureStdout();
  CompileFunction(Cdr(ReadSnippet("(defun f ())")), NewSlot, &ModuleGlobals, &name, &count);
  CompileFunction(Cdr(ReadSnippet("(defun g ())")), NewSlot, &ModuleGlobals, &name, &count);
  out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(out, "Cannot write more than 46656 function files in one run"), 1u) << out;
  EXPECT_TRUE(RunFailed);
  EXPECT_EQ(name, "NULL");
  EXPECT_EQ(FunctionFileCount, MaxFunctionFiles);
  EXPECT_TRUE(ListFiles(".").empty());
}

TEST_F(FunctionCompile, NestedLambdaIsFinishedFirst) {
  // The outer function takes number 0 and the lambda 1, and the fixture's name still holds the
  // outer one afterwards.
  std::string outer = Compile("(defun f () (mapcar '(lambda (x) (1+ x)) l))");
  EXPECT_EQ(name, "F___0");
  EXPECT_EQ(FunctionFileCount, 2);
  std::string inner = FileText(1);
  EXPECT_NE(inner.find("SymExp Lambda___1 (SymExp _arg0_, SymExp _END_)"), std::string::npos);
  EXPECT_NE(outer.find("MakeFunction (Lambda___1, 1);"), std::string::npos) << outer;
  // The inner prototype reaches the header first.
  EXPECT_EQ(Header(), "SymExp Lambda___1 (SymExp, SymExp);\nSymExp F___0 (SymExp);\n");
  EXPECT_EQ(ErrorCheckLevel, 0);
}

} // namespace
