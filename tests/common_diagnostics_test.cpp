// Numbered diagnostics, the summary, the transcript and the Yes/No prompt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "common/diagnostics.h"
#include "host/host.h"
#include "support/qvr_process.h"

namespace {

class Diagnostics : public testing::Test {
 protected:
  void SetUp() override {
    ErrorCount = WarningCount = 0;
    FormError = false;
    Transcript = nullptr;
    testing::internal::CaptureStdout();
  }
  std::string Printed() {
    std::fflush(nullptr);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(Diagnostics, ErrorsAndWarningsPrintTextAndLocation) {
  ReportWarning(0, "");
  EXPECT_FALSE(FormError);
  ReportWarning(2, "12");
  ReportWarning(4, nullptr);
  ReportError(6, nullptr);
  EXPECT_TRUE(FormError);
  ReportError(17, "par1");
  ReportError(16, "x");
  ReportError(-1, nullptr);
  ReportError(18, "SetQ");
  EXPECT_EQ(Printed(),
            "\nWarning: Can only compile DEFUNs in main\n"
            "\nWarning: String constant spans over multiple lines (12)\n"
            "\nWarning: (undocumented)\n"
            "\nError: Unbalanced parentheses.\n"
            "\nError: Cannot allocate memory (par1)\n"
            "\nError: (undocumented) (x)\n"
            "\nError: (undocumented)\n"
            "\nError: Impropper number of arguments to a function (SetQ)\n");
  EXPECT_EQ(WarningCount, 3);
  EXPECT_EQ(ErrorCount, 5);
}

TEST_F(Diagnostics, SummaryHasNoSingularForm) {
  PrintSummary();
  WarningCount = 2;
  ErrorCount = 1;
  PrintSummary();
  EXPECT_EQ(Printed(), "\nNo warnings.\nNo errors.\nThere were 2 warnings. \nThere were 1 errors. ");
}

TEST_F(Diagnostics, TranscriptRepeatsTheScreenInDosText) {
  const std::string dir = MakeScratchDir();
  LogPrintf("before %d\n", 1);
  Transcript = HostCreateText((dir + "/t.LOG").c_str(), "w");
  ASSERT_NE(Transcript, nullptr);
  int n = LogPrintf("Compiling %s\n", "x");
  ReportWarning(1, "pi");
  // Buffered like the screen: the text reaches the file when it is closed
  // (or the process ends), not one system call per message.
  EXPECT_EQ(ReadBytes(dir + "/t.LOG"), "");
  std::fclose(Transcript);
  Transcript = nullptr;
  EXPECT_EQ(ReadBytes(dir + "/t.LOG"), "Compiling x\r\n\r\nWarning: Reassigning built-in symbol (pi)\r\n");
  EXPECT_EQ(n, 12);
  EXPECT_EQ(Printed(), "before 1\nCompiling x\n\nWarning: Reassigning built-in symbol (pi)\n");
  RemoveTree(dir);
}

// Feeds keys on standard input and collects the answers.
std::vector<bool> Answers(const std::string& keys, int count) {
  int saved = dup(0);
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  EXPECT_EQ(write(fds[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  close(fds[1]);
  dup2(fds[0], 0);
  close(fds[0]);
  std::vector<bool> answers;
  for (int i = 0; i < count; ++i) answers.push_back(AskYesNo());
  dup2(saved, 0);
  close(saved);
  return answers;
}

TEST_F(Diagnostics, AskYesNoTakesYNEnterAndIgnoresOtherKeys) {
  // '-' is Enter once bit 5 is cleared; end of input answers No.
  std::vector<bool> a = Answers("xy" "Y" "n" "?N" "\n" "-" "\r", 8);
  EXPECT_EQ(a, (std::vector<bool>{true, true, false, false, true, true, true, false}));
  EXPECT_EQ(Printed(), "Yes\nYes\nNo\nNo\nYes\nYes\nYes\nNo\n");
}

TEST(DiagnosticsDeath, FailedAllocationEndsWithExitCodeOne) {
  EXPECT_EXIT(FatalAllocation("qvr1"), testing::ExitedWithCode(1), "");
}

} // namespace

// Forms AutoLISP would stop at, or that are left out of the program, are
// said on the error stream with their source and line; the numbered
// diagnostics, the summary and the screen stay as they were.
TEST(EvaluationWarnings, NamedWithSourceAndLine) {
  const std::string dir = MakeScratchDir();
  WriteBytes(dir + "/w.lsp",
             "(defun c:a ()\n  (if x 1 2 (princ)))\n((lambda () (setq ready T)))\n(0 . \"ARC\")\n"
             "(defun c:b () (if x 1 2))\n");
  ProcessOptions options;
  options.args = {"/tuni", "/ccc", "/n", "w"};
  options.workDir = dir;
  ProcessResult r = RunProcess(options);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "w.LSP:2: warning: too many arguments to if, AutoLISP would stop at it; not compiled: "
            "(princ) \n"
            "w.LSP:3: warning: call of a lambda expression outside a function definition is not "
            "compiled: ((lambda nil (setq ready t) ) ) \n"
            "w.LSP:4: warning: statement not compiled, AutoLISP would stop at it with bad function: 0\n");
  EXPECT_NE(r.out.find("\nNo warnings.\nNo errors."), std::string::npos) << r.out;
  RemoveTree(dir);
}
