// Function files as the real qvr writes them: each one created once and
// written with one write, never searched for, the fatal exits when one
// cannot be written, and the screen streams in order in one file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "support/qvr_process.h"

namespace {

// Top-level statements (the startup file is looked for and created before
// any function file), then (defun fN (a / b) ...) with a quoted lambda
// each: two function files per defun.
std::string Program(int functions, int statements) {
  std::string s;
  for (int i = 0; i < statements; ++i)
    s += "(setq g" + std::to_string(i) + " " + std::to_string(i) + ")\n";
  for (int i = 0; i < functions; ++i) {
    s += "(defun f" + std::to_string(i) + " (a / b)\n  (setq b (mapcar '(lambda (x) (* x a)) (list a)))\n";
    if (i > 0) s += "  (f" + std::to_string(i - 1) + " b)\n";
    s += "  (list a b))\n";
  }
  return s;
}

ProcessResult RunQvr(const std::string& dir, std::vector<std::string> args) {
  ProcessOptions o;
  o.workDir = dir;
  o.args = std::move(args);
  return RunProcess(o);
}

} // namespace

// Where the temporary body file was the point of failure, the function
// file itself now is: exit code 5 with the error number and the name.
TEST(FunctionFiles, FileThatCannotBeWrittenEndsTheRunWithCode5) {
  const struct {
    const char* what;
    const char* message;
  } cases[] = {
      {"directory", "\nError (21) opening the file APP____0.C. "}, // EISDIR
      {"full disk", "\nError (28) closing the file APP____0.C. "}, // ENOSPC from /dev/full
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = MakeScratchDir();
    WriteBytes(dir + "/APP.LSP", "(defun f () 1)\n");
    if (std::string(c.what) == "directory")
      WriteBytes(dir + "/APP____0.c/keep", "");
    else
      ASSERT_EQ(symlink("/dev/full", (dir + "/APP____0.c").c_str()), 0);
    ProcessResult r = RunQvr(dir, {"APP"});
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.out.find(std::string("Compiling function f") + c.message), std::string::npos) << r.out;
    RemoveTree(dir);
  }
}

// Warnings on the screen and statements on the error stream stay in order
// when both go to one file, although both streams are buffered.
TEST(FunctionFiles, ScreenAndErrorStreamKeepTheirOrderInOneFile) {
  const std::string dir = MakeScratchDir();
  WriteBytes(dir + "/APP.LSP", "(defun a () 1)\n(setq x 1)\n(defun b () 2)\n42\n");
  const std::string command = "cd '" + dir + "' && '" + QVR_BINARY + "' /n APP > both.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(ReadBytes(dir + "/both.txt")
                .find("Compiling function a, 15 memory cells used. \n"
                      "\nWarning: Can only compile DEFUNs in main\n(setq x 1) \n"
                      "Compiling function b, 15 memory cells used. \n"
                      "\nWarning: Can only compile DEFUNs in main\n42\n\nThere were 2 warnings. "),
            std::string::npos)
      << ReadBytes(dir + "/both.txt");
  RemoveTree(dir);
}

// Traced with strace: every file of the run is opened once; a function file
// gets one write; the screen is not written line by line; nothing is
// deleted and no directory is read once function files are being written.
TEST(FunctionFiles, EveryFileIsOpenedOnceAndWrittenInOneGo) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  const std::string dir = MakeScratchDir();
  const int functions = 30, statements = 3;
  WriteBytes(dir + "/APP.LSP", Program(functions, statements));
  ProcessOptions o;
  o.program = "/usr/bin/env";
  o.workDir = dir;
  o.args = {"strace", "-f", "-o", dir + "/trace.txt", "-e",
            "trace=openat,write,close,unlink,unlinkat,getdents64", QVR_BINARY, "/y", "APP"};
  ProcessResult r = RunProcess(o);
  ASSERT_EQ(r.status, 0) << r.err;

  std::istringstream trace(ReadBytes(dir + "/trace.txt"));
  const std::regex open(R"re(openat\(AT_FDCWD, "([^"/][^"]*)", ([^,)]*).*\) = (\d+))re");
  const std::regex write(R"(\bwrite\((\d+),)");
  const std::regex close(R"(\bclose\((\d+)\))");
  const std::regex functionFile(R"(APP__[_0-9a-z]{3}\.c)");
  std::map<std::string, int> opens;   // relative path -> openings
  std::map<std::string, int> writes;  // function file -> writes
  std::map<int, std::string> fds;     // open fd -> relative path
  int screenWrites = 0, unlinks = 0, lateDirectoryReads = 0;
  bool functionFilesBegun = false;
  std::smatch m;
  for (std::string line; std::getline(trace, line);) {
    if (std::regex_search(line, m, open)) {
      const std::string path = m[1];
      ++opens[path];
      fds[std::stoi(m[3])] = path;
      if (std::regex_match(path, functionFile)) functionFilesBegun = true;
    } else if (std::regex_search(line, m, write)) {
      const int fd = std::stoi(m[1]);
      if (fd == 1 || fd == 2)
        ++screenWrites;
      else if (fds.count(fd))
        ++writes[fds[fd]];
    } else if (std::regex_search(line, m, close)) {
      fds.erase(std::stoi(m[1]));
    } else if (line.find("unlink") != std::string::npos) {
      ++unlinks;
    } else if (line.find("getdents64") != std::string::npos && functionFilesBegun) {
      ++lateDirectoryReads;
    }
  }
  int functionFiles = 0;
  for (const auto& [path, count] : opens) {
    if (path == "APP.LSP") continue; // the source: read at start-up and in the source pass
    EXPECT_EQ(count, 1) << path;
    if (std::regex_match(path, functionFile)) {
      ++functionFiles;
      EXPECT_EQ(writes[path], 1) << path;
    }
  }
  EXPECT_EQ(functionFiles, 2 * functions + 1); // and S::QVRSTARTUP
  EXPECT_EQ(unlinks, 0);
  EXPECT_EQ(lateDirectoryReads, 0);
  // One write per statement on each stream keeps their order; none per line.
  EXPECT_LE(screenWrites, 2 * statements + 4);
  RemoveTree(dir);
}
