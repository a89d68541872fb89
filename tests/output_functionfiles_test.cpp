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
// file itself now is: exit code 5 with the error number and the name. The
// files are written in the background, yet the run says nothing past the
// function whose file failed, as when each file was written in its turn.
TEST(FunctionFiles, FileThatCannotBeWrittenEndsTheRunWithCode5) {
  const struct {
    const char* what;
    int functions;
    const char* file; // the one that cannot be written
    const char* message;
  } cases[] = {
      // EISDIR
      {"directory", 1, "APP____0", "Compiling function f0\nError (21) opening the file APP____0.C. "},
      // ENOSPC from /dev/full
      {"full disk", 1, "APP____0", "Compiling function f0\nError (28) closing the file APP____0.C. "},
      // file 36 of 40: what the later functions would say never shows
      {"directory", 40, "APP___10",
       "Compiling function f36\nError (21) opening the file APP___10.C. "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.file);
    const std::string dir = MakeScratchDir();
    std::string program;
    for (int i = 0; i < c.functions; ++i) program += "(defun f" + std::to_string(i) + " () 1)\n";
    WriteBytes(dir + "/APP.LSP", program);
    const std::string file = dir + "/" + c.file + ".c";
    if (std::string(c.what) == "directory")
      WriteBytes(file + "/keep", "");
    else
      ASSERT_EQ(symlink("/dev/full", file.c_str()), 0);
    ProcessResult r = RunQvr(dir, {"APP"});
    EXPECT_EQ(r.status, 5);
    // The message ends the output.
    const std::string message = c.message;
    ASSERT_GE(r.out.size(), message.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - message.size()), message) << r.out;
    RemoveTree(dir);
  }
}

// Warnings on the screen, their places and statements on the error stream stay in order
// when both go to one file, although both streams are buffered.
TEST(FunctionFiles, ScreenAndErrorStreamKeepTheirOrderInOneFile) {
  const std::string dir = MakeScratchDir();
  WriteBytes(dir + "/APP.LSP", "(defun a () 1)\n(setq x 1)\n(defun b () 2)\n42\n");
  const std::string command = "cd '" + dir + "' && '" + QVR_BINARY + "' /n APP > both.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(ReadBytes(dir + "/both.txt")
                .find("Compiling function a, 15 memory cells used. \n"
                      "\nWarning: Can only compile DEFUNs in main\n"
                      "APP.LSP:2: warning: Can only compile DEFUNs in main\n(setq x 1) \n"
                      "Compiling function b, 15 memory cells used. \n"
                      "\nWarning: Can only compile DEFUNs in main\n"
                      "APP.LSP:4: warning: Can only compile DEFUNs in main\n42\n"
                      "\nThere were 2 warnings. "),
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
  o.args = {"strace", "-f", "-y", "-o", dir + "/trace.txt", "-e",
            "trace=openat,write,close,unlink,unlinkat,getdents64", QVR_BINARY, "/y", "APP"};
  ProcessResult r = RunProcess(o);
  ASSERT_EQ(r.status, 0) << r.err;

  // The files are written on a thread of their own: a call that another
  // thread interrupted is traced in two lines, which are joined here.
  std::istringstream rawTrace(ReadBytes(dir + "/trace.txt"));
  std::string joined;
  std::map<std::string, std::string> unfinished; // pid -> start of the call
  const std::string cut = " <unfinished ...>";
  const std::regex resumed(R"(^(\d+) +<\.\.\. \w+ resumed>(.*)$)");
  for (std::string line; std::getline(rawTrace, line);) {
    std::smatch r;
    if (line.size() > cut.size() && line.compare(line.size() - cut.size(), cut.size(), cut) == 0)
      unfinished[line.substr(0, line.find(' '))] = line.substr(0, line.size() - cut.size());
    else if (std::regex_match(line, r, resumed))
      joined += unfinished[r[1]] + r[2].str() + "\n";
    else
      joined += line + "\n";
  }
  std::istringstream trace(joined);
  const std::regex open(R"re(openat\(AT_FDCWD(?:<[^>]*>)?, "([^"/][^"]*)", ([^,)]*).*\) += (\d+))re");
  // -y names the file behind each descriptor: write(8</dir/APP____0.c>, ...
  const std::regex write(R"(\bwrite\((\d+)<(?:[^>]*/)?([^>/]*)>,)");
  const std::regex functionFile(R"(APP__[_0-9a-z]{3}\.c)");
  std::map<std::string, int> opens;  // relative path -> openings
  std::map<std::string, int> writes; // file name -> writes
  int screenWrites = 0, unlinks = 0, lateDirectoryReads = 0;
  bool functionFilesBegun = false;
  std::smatch m;
  for (std::string line; std::getline(trace, line);) {
    if (std::regex_search(line, m, open)) {
      const std::string path = m[1];
      ++opens[path];
      if (std::regex_match(path, functionFile)) functionFilesBegun = true;
    } else if (std::regex_search(line, m, write)) {
      const int fd = std::stoi(m[1]);
      if (fd == 1 || fd == 2)
        ++screenWrites;
      else
        ++writes[m[2]];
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
