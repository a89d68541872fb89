// The generated C is valid C: the demo program compiled by the real qvr,
// and the expected output of every e2e golden run, pass the C compiler's
// syntax check against the test headers of the runtime names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/qvr_process.h"

namespace fs = std::filesystem;

namespace {

bool HaveCompiler() { return std::system("cc --version >/dev/null 2>&1") == 0; }

// cc -fsyntax-only on each file, in dir; returns the compiler's messages.
ProcessResult SyntaxCheck(const std::string& dir, const std::vector<std::string>& files) {
  ProcessOptions o;
  o.program = "/bin/sh";
  std::string command = "for f in";
  for (const std::string& f : files) command += " '" + f + "'";
  command += "; do cc -std=gnu11 -fsyntax-only -I '" + std::string(QVR_TEST_DIR) +
             "/include' \"$f\" || exit 1; done";
  o.args = {"-c", command};
  o.workDir = dir;
  return RunProcess(o);
}

TEST(FunctionCValid, DemoProgramCompiles) {
  if (!HaveCompiler()) GTEST_SKIP() << "no C compiler";
  const std::string work = MakeScratchDir();
  CopyTree(std::string(QVR_SOURCE_DIR) + "/demo", work);
  ProcessOptions o;
  o.args = {"/r", "/y", "demo"};
  o.workDir = work;
  ProcessResult r = RunProcess(o);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Compiling function c:rectinfo"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Compiling function s::qvrstartup"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nNo errors."), std::string::npos) << r.out;
  ProcessResult cc = SyntaxCheck(work, {"demo.c"});
  EXPECT_EQ(cc.status, 0) << cc.err;
  RemoveTree(work);
}

TEST(FunctionCValid, GoldenOutputsCompile) {
  if (!HaveCompiler()) GTEST_SKIP() << "no C compiler";
  for (auto& e : fs::directory_iterator(std::string(QVR_TEST_DIR) + "/golden")) {
    const std::string name = e.path().filename().string();
    if (name.compare(0, 4, "e2e_") != 0 || !fs::exists(e.path() / "expected" / "files")) continue;
    const std::string work = MakeScratchDir();
    if (fs::exists(e.path() / "in")) CopyTree((e.path() / "in").string(), work);
    CopyTree((e.path() / "expected" / "files").string(), work);
    // The main module (beside its header) and the per-source files (beside
    // their sources) are what a C compiler is given; it reaches the
    // function files through the main module's include lines.
    std::vector<std::string> units;
    for (const std::string& f : ListFiles(work)) {
      if (f.size() < 3 || f.compare(f.size() - 2, 2, ".c") != 0) continue;
      const fs::path stem = fs::path(work) / f.substr(0, f.size() - 2);
      if (fs::exists(stem.string() + ".h") || fs::exists(stem.string() + ".lsp")) units.push_back(f);
    }
    EXPECT_FALSE(units.empty()) << name;
    ProcessResult cc = SyntaxCheck(work, units);
    EXPECT_EQ(cc.status, 0) << name << ":\n" << cc.err;
    RemoveTree(work);
  }
}

} // namespace
