// The run sequence in-process: a source that vanishes between start-up and
// the source pass is reported and makes the run fail, the others still compile.
#include <gtest/gtest.h>

#include <unistd.h>

#include "common/diagnostics.h"
#include "driver/run.h"
#include "driver/switches.h"
#include "output/functionfiles.h"
#include "output/module.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

TEST(Run, ASourceThatCannotBeOpenedAgainIsSkippedAndFailsTheRun) {
  ResetCompilerState();
  RunFailed = false;
  const std::string dir = MakeScratchDir();
  char cwd[4096];
  ASSERT_EQ(getcwd(cwd, sizeof cwd), cwd);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  WriteBytes("a.lsp", "; a\n");
  WriteBytes("b.lsp", "; b\n");
  WriteBytes("c.lsp", "; c\n");

  std::string args[] = {"qvr", "/n", "a", "b", "c"};
  char* argv[] = {&args[0][0], &args[1][0], &args[2][0], &args[3][0], &args[4][0], nullptr};
  FILE* mainFile = nullptr;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  bool stop = Initialise(5, argv, &mainFile);
  ASSERT_FALSE(stop);
  unlink("b.LSP");
  unlink("b.lsp");
  GenerateProgram(mainFile);
  std::fflush(nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(RunFailed);
  EXPECT_NE(err.find("\nCannot open file b.LSP again: No such file or directory\n"), std::string::npos)
      << err;
  // The reader announces each source it reads; c comes after the failure.
  EXPECT_LT(out.find("a.LSP"), out.find("c.LSP")) << out;
  EXPECT_EQ(out.find("Reading file b.LSP"), std::string::npos) << out;

  if (Transcript) std::fclose(Transcript);
  Transcript = nullptr;
  RunFailed = false;
  ASSERT_EQ(chdir(cwd), 0);
  RemoveTree(dir);
}
