// The Unix make file drives a real make: qvr compiles a program for the
// Unix target and make builds its objects against the test headers (the
// link needs the runtime library, which these tests do not have).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "support/qvr_process.h"
#include "support/strict_c.h"

namespace {

const std::string Include = QVR_C_INCLUDE_DIR;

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

// Every function that the registration table or a direct call names is
// defined by one of the objects: those of the startup pass (which belongs to
// no source) and those called directly from another source's file.
TEST_F(UnixMake, SeparateModeObjectsDefineEveryFunctionTheyName) {
  const std::string nm = FindProgram("nm");
  ASSERT_FALSE(nm.empty()) << "nm is not installed";
  WriteBytes(work_ + "/a.lsp",
             "(defun twice (x) (* 2 x))\n"
             "(setq start (twice 2))\n");
  WriteBytes(work_ + "/b.lsp", "(defun c:bye () (princ (twice 21)) (princ))\n");
  ProcessResult q = Qvr({"/tuni", "/ccc", "/e", "/f", "/r", "/y", "/oprog", "a", "b"});
  ASSERT_EQ(q.status, 0) << q.out << q.err;
  ProcessResult m = Make({"-f", "prog.mak", "prog.o", "a.o", "b.o", "QVRINC=" + Include});
  ASSERT_EQ(m.status, 0) << m.out << m.err;

  auto symbols = [&](const char* option) {
    ProcessOptions o;
    o.program = nm;
    o.args = {option, "--format=just-symbols", "prog.o", "a.o", "b.o"};
    o.workDir = work_;
    return RunProcess(o).out;
  };
  const std::string defined = "\n" + symbols("--defined-only");
  const std::string undefined = symbols("--undefined-only");
  std::vector<std::string> named;
  const std::string main = ReadBytes(work_ + "/prog.c");
  for (size_t p = 0; (p = main.find("\t{\"", p)) != std::string::npos; ++p) {
    size_t f = main.find(", ", main.find("&", p)) + 2; // the function after the atom
    named.push_back(main.substr(f, main.find(',', f) - f));
  }
  EXPECT_EQ(named.size(), 3u) << main; // twice, c:bye, S::QVRSTARTUP
  std::istringstream in(undefined);
  for (std::string s; std::getline(in, s);)
    if (s.compare(0, 9, "userFunc_") == 0 || s.compare(0, 7, "reghnd_") == 0) named.push_back(s);
  EXPECT_NE(undefined.find("userFunc_Twice"), std::string::npos) << undefined;
  for (const std::string& n : named)
    EXPECT_NE(defined.find("\n" + n + "\n"), std::string::npos) << n << " is not defined";
}

} // namespace
