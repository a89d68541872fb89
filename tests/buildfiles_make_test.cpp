// The Unix make file drives a real make: qvr compiles a program for the
// Unix target and make builds its objects against the test headers (the
// link needs the runtime library, which these tests do not have).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "support/qvr_process.h"

namespace {

// The program's full path from PATH, since the process runner does not search.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

const std::string Include = std::string(QVR_TEST_DIR) + "/include";

class UnixMake : public testing::Test {
 protected:
  void SetUp() override {
    work_ = MakeScratchDir();
    ASSERT_FALSE(work_.empty());
    make_ = FindProgram("make");
    ASSERT_FALSE(make_.empty()) << "make is not installed";
    ASSERT_FALSE(FindProgram("cc").empty()) << "cc is not installed";
  }
  void TearDown() override { RemoveTree(work_); }

  ProcessResult Qvr(std::vector<std::string> args) {
    ProcessOptions o;
    o.workDir = work_;
    o.args = std::move(args);
    return RunProcess(o);
  }
  ProcessResult Make(std::vector<std::string> args) {
    ProcessOptions o;
    o.program = make_;
    o.workDir = work_;
    o.args = std::move(args);
    return RunProcess(o);
  }

  std::string work_, make_;
};

TEST_F(UnixMake, CombinedModeBuildsTheMainObject) {
  WriteBytes(work_ + "/APP.LSP",
             "(defun c:hello () (princ \"Hello\") (princ))\n"
             "(defun twice (x) (* 2 x))\n"
             "(defun c:four () (princ (twice 2)) (princ))\n");
  ProcessResult q = Qvr({"/tuni", "/ccc", "APP"});
  ASSERT_EQ(q.status, 0) << q.out << q.err;
  // Created in lower case, with the names inside as given.
  ASSERT_TRUE(FileExists(work_ + "/app.mak"));
  EXPECT_FALSE(FileExists(work_ + "/APP.mak"));
  EXPECT_NE(ReadBytes(work_ + "/app.mak").find("APP.o : APP.c APP.h\r\n"), std::string::npos);

  // make's built-in rule builds the main object with the file's own CFLAGS.
  ProcessResult m = Make({"-f", "app.mak", "APP.o", "QVRINC=" + Include});
  EXPECT_EQ(m.status, 0) << m.out << m.err;
  EXPECT_TRUE(FileExists(work_ + "/APP.o")) << m.out << m.err;
}

TEST_F(UnixMake, SeparateModeBuildsEveryObjectWithItsOwnRule) {
  WriteBytes(work_ + "/a.lsp",
             "(defun c:hello () (princ \"Hello\") (princ))\n"
             "(defun twice (x) (* 2 x))\n");
  WriteBytes(work_ + "/b.lsp", "(defun c:bye () (princ (twice 21)) (princ))\n");
  ProcessResult q = Qvr({"/tuni", "/ccc", "/e", "/oprog", "a", "b"});
  ASSERT_EQ(q.status, 0) << q.out << q.err;
  ASSERT_TRUE(FileExists(work_ + "/prog.mak"));

  // The suffix rule of the file builds every object, the main one included.
  ProcessResult m = Make({"-f", "prog.mak", "prog.o", "a.o", "b.o", "QVRINC=" + Include});
  EXPECT_EQ(m.status, 0) << m.out << m.err;
  for (const char* object : {"prog.o", "a.o", "b.o"})
    EXPECT_TRUE(FileExists(work_ + "/" + object)) << object << "\n" << m.out << m.err;
}

} // namespace
