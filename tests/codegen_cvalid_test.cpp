// The generated C is valid C: the demo program compiled by the real qvr,
// and the expected output of every compile_ golden run, pass gcc and clang with
// the errors of today's compilers, against the runtime headers.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/qvr_process.h"
#include "support/strict_c.h"

namespace fs = std::filesystem;

namespace {

// Every compiler's messages on the units, or "" when both accept them.
std::string StrictCheck(const std::string& dir, const std::vector<std::string>& units) {
  std::string faults;
  for (const std::string& cc : StrictCompilers()) {
    if (cc.empty()) return "gcc and clang are needed (tools/install-deps)";
    ProcessResult r = StrictCompile(cc, dir, units);
    if (r.status != 0) faults += cc + ":\n" + r.err;
  }
  return faults;
}

TEST(FunctionCValid, DemoProgramCompiles) {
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
  EXPECT_EQ(StrictCheck(work, {"demo.c"}), "");
  RemoveTree(work);
}

TEST(FunctionCValid, GoldenOutputsCompile) {
  for (auto& e : fs::directory_iterator(std::string(QVR_TEST_DIR) + "/golden")) {
    const std::string name = e.path().filename().string();
    if (name.compare(0, 8, "compile_") != 0 || !fs::exists(e.path() / "expected" / "files")) continue;
    const std::string work = MakeScratchDir();
    if (fs::exists(e.path() / "in")) CopyTree((e.path() / "in").string(), work);
    CopyTree((e.path() / "expected" / "files").string(), work);
    const std::vector<std::string> units = CompilationUnits(work);
    EXPECT_FALSE(units.empty()) << name;
    EXPECT_EQ(StrictCheck(work, units), "") << name;
    RemoveTree(work);
  }
}

} // namespace
