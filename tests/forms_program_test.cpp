// A real AutoLISP program through the real qvr: it uses every special form,
// and the C it turns into must satisfy a C compiler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "forms_lines.h"
#include "support/qvr_process.h"
#include "support/strict_c.h"

namespace {

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = MakeScratchDir();
    WriteBytes(work_ + "/tidy.lsp", ReadBytes(std::string(QVR_TEST_DIR) + "/programs/tidy.lsp"));
    ProcessOptions o;
    o.args = {"/y", "tidy"};
    o.workDir = work_;
    run_ = RunProcess(o);
    for (const std::string& f : ListFiles(work_))
      if (f.size() > 2 && f.compare(f.size() - 2, 2, ".c") == 0 && f != "tidy.c")
        functions_ += ReadBytes(work_ + "/" + f);
  }
  void TearDown() override { RemoveTree(work_); }
  std::string work_;
  ProcessResult run_;
  std::string functions_; // every function file, one after the other
};

TEST_F(Program, CompilesWithoutErrors) {
  EXPECT_EQ(run_.status, 0) << run_.out << run_.err;
  // The two top-level statements go to S::QVRSTARTUP, with a warning each.
  EXPECT_NE(run_.out.find("\nThere were 2 warnings. \nNo errors."), std::string::npos) << run_.out;
  EXPECT_NE(run_.out.find("Compiling function s::qvrstartup"), std::string::npos);
  // 26 defuns, the startup function, the inner defun and three lambdas.
  int files = 0;
  for (const std::string& f : ListFiles(work_)) files += f.compare(0, 7, "tidy___") == 0 && f.back() == 'c';
  EXPECT_EQ(files, 31);
}

// Each special form left its mark in the generated code.
TEST_F(Program, EverySpecialFormIsCompiled) {
  const char* marks[] = {
      "} else stack [0] = NULL;",                      // and
      "} else stack [0] = TrueExprPtr;",               // or
      "if ((intStack [0] = GetBoolean (stack [0])) != 0) {",  // cond
      "// recalculate WHILE control value",            // while
      "for (intStack [1] = GetNumber (stack [",        // nested repeat
      "InsTmpLocal (AtomList, Code);",                 // foreach
      "PutLocal (AtomList, TidyCOLheight, stack [",    // setq
      "PutSymbol (AtomList, GetName (stack [",         // set
      "{/* progn */",                                  // progn
      "LSP_Command (EndArgList);",                     // (command)
      "LSP_Command(stack [",                           // command
      "\r\n        if (ads_usrbrk ()) goto ExitProc;",  // inline C, at the margin
      "MakeFunction (Lambda___",                       // lambda
      "PutLocal (AtomList, Mkpt, MakeFunction (Mkpt___", // inner defun
      "LSP_Eval (stack [",                             // apply
      "LSP_List (setExprPtr, ",                        // mapcar of a special form
      "= LSP_Getvar (stack [",                         // mapcar of a built-in
      "SymExp* tail = stack+",                         // mapcar with a value
      "&& stack [",                                    // mapcar over two lists
  };
  for (const char* mark : marks) EXPECT_NE(functions_.find(mark), std::string::npos) << mark;
  EXPECT_NE(functions_.find("return MakeString (\"TIDY 1.3\");"), std::string::npos);
}

// No periodic check splits a statement anywhere in the program.
TEST_F(Program, PeriodicChecksStayBetweenStatements) {
  std::string text;
  for (char c : functions_)
    if (c != '\r') text += c;
  EXPECT_GT(PeriodicChecks(text), 20);
  EXPECT_EQ(MisplacedPeriodicCheck(text), "");
}

TEST_F(Program, GeneratedCPassesTheCCompiler) {
  ASSERT_EQ(run_.status, 0);
  for (const std::string& cc : StrictCompilers()) {
    ASSERT_FALSE(cc.empty()) << "gcc and clang are needed (tools/install-deps)";
    ProcessResult r = StrictCompile(cc, work_, {"tidy.c"});
    EXPECT_EQ(r.status, 0) << cc << ":\n" << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos) << cc << ":\n" << r.err;
  }
}

}  // namespace
