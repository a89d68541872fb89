// Top-level forms in-process: defuns become records, statements are warned
// about and collected into the startup file, abandoned forms leave nothing.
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
#include "driver/run.h"
#include "host/host.h"
#include "output/functionfiles.h"
#include "output/module.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

namespace {

class FunctionTopLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCompilerState();
    OutputPath = "APP";
    CompilerSettings.comments = false;
    FreeNameList(&TopLevelRefs);
    char buf[4096];
    ASSERT_EQ(getcwd(buf, sizeof buf), buf);
    cwd = buf;
    dir = MakeScratchDir();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    HeaderFile = std::tmpfile();
  }
  void TearDown() override {
    if (slot) std::fclose(slot);
    std::fclose(HeaderFile);
    HeaderFile = nullptr;
    int count = 0;
    ::testing::internal::CaptureStdout();
    ReportExternals(&count);
    ::testing::internal::GetCapturedStdout();
    FreeNameList(&TopLevelRefs);
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    RemoveTree(dir);
    ResetCompilerState();
  }
  // Compiles each snippet as a top-level form; the screen and error
  // streams are kept in out and err.
  void Run(std::initializer_list<const char*> forms, bool startupPass = false) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    for (const char* f : forms) {
      CellIndex form = ReadSnippet(f);
      CompileTopLevel(form, &ModuleGlobals, &TopLevelRefs, startupPass ? nullptr : &slot);
    }
    std::fflush(nullptr);
    out = ::testing::internal::GetCapturedStdout();
    err = ::testing::internal::GetCapturedStderr();
    const std::string reading = "Reading file <snippet>.\n";
    for (size_t p; (p = out.find(reading)) != std::string::npos;) out.erase(p, reading.size());
  }
  std::string Startup() {
    std::fflush(slot);
    return ReadBytes(HostResolveName("APP____S.LSP"));
  }
  std::string cwd, dir, out, err;
  FILE* slot = nullptr;
};

const std::string StartupHead = "; S::QVRSTARTUP function\r\n;" + std::string(23, '\xC4') +
                                "\r\n(defun S::QVRSTARTUP ()\r\n\r\n\r\n";
const std::string Warning = "\nWarning: Can only compile DEFUNs in main\n";

TEST_F(FunctionTopLevel, DefunsAreRecordedInCompileOrderAndSortStably) {
  Run({"(defun b () 1)", "(defun A (x) x)", "(defun a () 2)", "(defun _z ())", "(defun Z ())",
       "(defun B (q r))"});
  EXPECT_EQ(out.find("Compiling function b, "), 0u) << out;
  EXPECT_NE(out.find(" memory cells used. \nCompiling function a, "), std::string::npos);
  ASSERT_EQ(FunctionRecords.size(), 6u);
  EXPECT_EQ(FunctionRecords[1].identifier, "A");
  EXPECT_EQ(FunctionRecords[1].cFunctionName, "A___1");
  EXPECT_EQ(FunctionRecords[1].argumentCount, 1);
  SortFunctionRecords();
  std::string order;
  for (const FunctionRecord& r : FunctionRecords) order += r.cFunctionName + " ";
  // a and A, b and B compare equal and keep their order; "_" sorts before letters.
  EXPECT_EQ(order, "_z___3 A___1 A___2 B___0 B___5 Z___4 ") << order;
  EXPECT_EQ(TopLevelRefs.nodes.size(), 4u); // b, a, _z, z: names compare case-insensitively
  EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(HostFileExists("APP____S.LSP"));
  EXPECT_EQ(err, "");
}

TEST_F(FunctionTopLevel, MemoryCellsOfTheFormArePrinted) {
  Run({"(defun f () 1)"});
  EXPECT_EQ(out, "Compiling function f, " + std::to_string(CellHighWater) + " memory cells used. \n");
}

TEST_F(FunctionTopLevel, AnswerYesCollectsEveryStatementWithoutAsking) {
  CompilerSettings.answerYes = true;
  WriteBytes("APP____S.LSP", "old content\r\n");
  Run({"(princ 1)", "42", "(setq a 2)"});
  EXPECT_EQ(out, Warning + Warning + Warning);
  EXPECT_EQ(err, "(princ 1) \n42\n(setq a 2) \n");
  EXPECT_EQ(Startup(), StartupHead + "(princ 1) \r\n(setq a 2) \r\n");
}

TEST_F(FunctionTopLevel, AnswerNoOnlyWarns) {
  CompilerSettings.answerNo = true;
  Run({"(princ 1)", "(princ 2)"});
  EXPECT_EQ(out, Warning + Warning);
  EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(StartupActive);
  EXPECT_FALSE(HostFileExists("APP____S.LSP"));
}

TEST_F(FunctionTopLevel, SpecialFormsAreSkippedOnlyWithCompilerSupport) {
  CompilerSettings.answerNo = true;
  CompilerSettings.lispCompilerSupport = true;
  Run({"(special a b)"});
  EXPECT_EQ(out, "");
  CompilerSettings.lispCompilerSupport = false;
  Run({"(special a b)"});
  EXPECT_EQ(out, Warning);
}

TEST_F(FunctionTopLevel, TheStartupPassOnlyWarns) {
  CompilerSettings.answerYes = true;
  Run({"(princ 1)"}, true);
  EXPECT_EQ(out, Warning);
  EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(HostFileExists("APP____S.LSP"));
}

// Typed answers come from standard input, one key each.
class FunctionTypedAnswers : public FunctionTopLevel {
 protected:
  void Answer(const std::string& keys) {
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(write(p[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    close(p[1]);
    savedIn = dup(0);
    dup2(p[0], 0);
    close(p[0]);
  }
  void TearDown() override {
    if (savedIn >= 0) {
      dup2(savedIn, 0);
      close(savedIn);
    }
    FunctionTopLevel::TearDown();
  }
  int savedIn = -1;
};

TEST_F(FunctionTypedAnswers, TheFirstStatementAsksToCreateThenEachToInclude) {
  Answer("y\nxn");
  Run({"(princ 1)", "(princ 2)", "(princ 3)"});
  EXPECT_EQ(out, Warning + "\nCreate APP____S.LSP with S::QVRSTARTUP? (<Yes>/No) Yes\n" +
                     "Include the statement above into S::QVRSTARTUP (<Yes>/No)? Yes\n" + Warning +
                     "Include the statement above into S::QVRSTARTUP (<Yes>/No)? No\n" + Warning +
                     "Include the statement above into S::QVRSTARTUP (<Yes>/No)? No\n")
      << out;
  EXPECT_EQ(Startup(), StartupHead + "(princ 1) \r\n");
}

TEST_F(FunctionTypedAnswers, ADeclinedOverwriteKeepsTheFileAndCollectsNothing) {
  WriteBytes("APP____S.LSP", "(princ \"mine\")\r\n");
  Answer("yn");
  Run({"(princ 1)", "(princ 2)"});
  EXPECT_EQ(out, Warning + "\nCreate APP____S.LSP with S::QVRSTARTUP? (<Yes>/No) Yes\n" +
                     "\nFile APP____S.LSP already exists. Proceed with overwrite? (<Yes>/No) No\n" +
                     Warning);
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(ReadBytes("APP____S.LSP"), "(princ \"mine\")\r\n");
}

TEST_F(FunctionTypedAnswers, AnAcceptedOverwriteStartsAfresh) {
  WriteBytes("APP____S.LSP", "(princ \"mine\")\r\n");
  Answer("\n\n\n");
  Run({"(princ 1)"});
  EXPECT_EQ(Startup(), StartupHead + "(princ 1) \r\n");
}

TEST_F(FunctionTopLevel, BadDefinitionsAreReportedBeforeAnythingIsWritten) {
  Run({"(defun (f) ())", "(defun g (a 2) a)", "(defun nil ())", "(defun . h)"});
  EXPECT_EQ(out, "\nError: Bad argument type. (Defun)\n\nError: Bad argument type. (Defun)\n"
                 "\nError: Bad argument type. (Defun)\n\nError: Bad argument type. (Defun)\n");
  EXPECT_TRUE(FunctionRecords.empty());
  EXPECT_TRUE(TopLevelRefs.nodes.empty());
  EXPECT_EQ(FunctionFileCount, 0);
  EXPECT_TRUE(ListFiles(".").empty());
}

TEST_F(FunctionTopLevel, SlotOverflowAbandonsTheWholeForm) {
  std::string big = "(defun big () (lambda () 1) (list";
  for (int i = 0; i < 3300; ++i) big += " 1";
  big += "))";
  Run({big.c_str(), "(defun small () 1)"});
  EXPECT_EQ(out.find("Compiling function big\nError: Out of memory. (stack)\n"), 0u)
      << out.substr(0, 200);
  EXPECT_EQ(out.find("big, "), std::string::npos);
  ASSERT_EQ(FunctionRecords.size(), 1u);
  EXPECT_EQ(FunctionRecords[0].cFunctionName, "Small___2"); // numbers 0 and 1 stay taken
  EXPECT_TRUE(IsAbandonedFileNumber(0));
  EXPECT_TRUE(IsAbandonedFileNumber(1));
  EXPECT_EQ(ListFiles("."), std::vector<std::string>{"APP____2.c"});
  ClearFunctionFiles();
}

} // namespace
