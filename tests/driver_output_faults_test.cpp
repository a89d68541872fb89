// Every file a run writes, made unwritable in turn: a name that leads to
// /dev/full (the disk is full), a directory in its place, and a directory
// that cannot be written to. Each ends in a message naming the file and the
// reason, an exit status that is not 0 (a transcript that cannot be made
// is simply absent), and the sources, the function files of a per-source
// file that was not written, and whatever stood in the way, all still there.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/qvr_process.h"

namespace {

const char* const SourceP = "(defun f () 1)\n(defun g (a) (* a 2))\n";
const char* const SourceQ = "(defun h () (f))\n(setq started t)\n";

enum Fault { Full, Directory, ReadOnlyDirectory };

struct Case {
  bool separate;
  Fault fault;
  const char* file; // the file made unwritable, as the run creates it
  int status;
  const char* message; // in standard error, or in standard output for exit code 5
};

std::string Describe(const Case& c) {
  static const char* const faults[] = {"/dev/full", "a directory", "a read-only directory"};
  return std::string(c.separate ? "separate" : "combined") + " mode, " + c.file + " is " +
         faults[c.fault];
}

// The run in dir: two sources, the second with a statement for S::QVRSTARTUP.
// asUser: as a user without root's right to write anywhere.
ProcessResult Compile(const std::string& dir, bool separate, const std::string& output,
                      bool asUser) {
  ProcessOptions o;
  o.workDir = dir;
  if (asUser) {
    o.program = "/usr/bin/setpriv";
    o.args = {"--reuid=65534", "--regid=65534", "--clear-groups", QVR_BINARY};
  }
  for (const char* s : {"/y", "/tuni", "/ccc"}) o.args.push_back(s);
  if (separate) o.args.push_back("/e");
  o.args.push_back("/o" + output);
  o.args.push_back("p");
  o.args.push_back("q");
  return RunProcess(o);
}

} // namespace

TEST(OutputFaults, EveryUnwritableFileIsReportedAndNothingIsLost) {
  const Case cases[] = {
      // The transcript: cut short it is told on the error stream only;
      // one that cannot be made is absent, and the run is otherwise good.
      {false, Full, "app.LOG", 2, "\nCannot write file app.LOG: No space left on device\n"},
      {false, Directory, "app.LOG", 0, ""},
      // The main module and the header.
      {false, Full, "app.c", 2, "\nCannot write file app.c: No space left on device\n"},
      {true, Full, "app.c", 2, "\nCannot write file app.c: No space left on device\n"},
      {false, Directory, "app.c", 3, "\nCannot create file app.c: Is a directory\n"},
      {false, Full, "app.h", 2, "\nCannot write file app.h: No space left on device\n"},
      {true, Directory, "app.h", 3, "\nCannot create file app.h: Is a directory\n"},
      // A function file ends the run where it was handed over.
      {false, Full, "app____0.c", 5, "\nError (28) closing the file app____0.C. "},
      {true, Directory, "app____1.c", 5, "\nError (21) opening the file app____1.C. "},
      // The per-source file: its function files stay.
      {true, Full, "p.c", 2,
       "\nCannot write file p.C: No space left on device; its functions stay in their own "
       "files.\n"},
      {true, Directory, "q.c", 2,
       "\nCannot create file q.C (Is a directory); its functions stay in their own files.\n"},
      // The startup file (a file of that name is replaced, with consent).
      {false, Directory, "app____S.LSP", 2, "Cannot create file app____S.LSP (Is a directory)"},
      // The make file.
      {false, Full, "app.mak", 2, "\nCannot write file app.mak: No space left on device\n"},
      {true, Directory, "app.mak", 2, "\nCannot create file app.mak: Is a directory\n"},
      // Every output in a directory that cannot be written to.
      {false, ReadOnlyDirectory, "out/app.c", 3, "\nCannot create file out/app.c: Permission denied\n"},
      {true, ReadOnlyDirectory, "out/app.c", 3, "\nCannot create file out/app.c: Permission denied\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c));
    // Root may write anywhere: that run is made by nobody.
    const bool asUser = c.fault == ReadOnlyDirectory && geteuid() == 0;
    if (asUser && access("/usr/bin/setpriv", X_OK) != 0) {
      std::printf("skipped: root without setpriv cannot meet %s\n", Describe(c).c_str());
      continue;
    }
    const std::string dir = MakeScratchDir();
    if (asUser) chmod(dir.c_str(), 0777);
    WriteBytes(dir + "/p.lsp", SourceP);
    WriteBytes(dir + "/q.lsp", SourceQ);
    const std::string path = dir + "/" + c.file;
    std::string output = "app";
    if (c.fault == Full) {
      ASSERT_EQ(symlink("/dev/full", path.c_str()), 0);
    } else if (c.fault == Directory) {
      WriteBytes(path + "/keep", "mine");
    } else {
      ASSERT_EQ(mkdir((dir + "/out").c_str(), 0555), 0);
      output = "out/app";
    }

    ProcessResult r = Compile(dir, c.separate, output, asUser);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // Messages of the run's own go to the screen, those about files to the error stream.
    const bool onScreen = c.status == 5 || std::string(c.file) == "app____S.LSP";
    const std::string& told = onScreen ? r.out : r.err;
    if (*c.message) {
      EXPECT_NE(told.find(c.message), std::string::npos) << "stdout:\n" << r.out << "stderr:\n" << r.err;
    } else {
      EXPECT_EQ(r.err.find("Cannot"), std::string::npos) << r.err;
    }

    // What the user had.
    EXPECT_EQ(ReadBytes(dir + "/p.lsp"), SourceP);
    EXPECT_EQ(ReadBytes(dir + "/q.lsp"), SourceQ);
    if (c.fault == Directory) {
      EXPECT_EQ(ReadBytes(path + "/keep"), "mine");
    } else if (c.fault == Full) {
      struct stat st;
      EXPECT_EQ(lstat(path.c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    // A per-source file that was not written leaves the files it was to hold.
    if (c.separate && (std::string(c.file) == "p.c" || std::string(c.file) == "q.c")) {
      const std::vector<std::string> kept =
          std::string(c.file) == "p.c" ? std::vector<std::string>{"app____0.c", "app____1.c"}
                                       : std::vector<std::string>{"app____2.c"};
      for (const std::string& f : kept) EXPECT_TRUE(FileExists(dir + "/" + f)) << f;
    }
    // Where the per-source files were written, their function files are gone.
    if (c.separate && c.status == 2 && std::string(c.file) != "p.c") {
      EXPECT_TRUE(FileExists(dir + "/p.c"));
      EXPECT_FALSE(FileExists(dir + "/app____0.c"));
    }
    if (!HasFailure()) RemoveTree(dir);
  }
}

// A run cut short by an invalid definition (exit code 6) says why on the
// error stream; the screen and the transcript stop where they stood.
TEST(OutputFaults, EmptyDefinitionSaysWhyOnTheErrorStream) {
  const std::string dir = MakeScratchDir();
  WriteBytes(dir + "/d.lsp", "(defun)\n");
  ProcessOptions o;
  o.workDir = dir;
  o.args = {"/n", "d"};
  ProcessResult r = RunProcess(o);
  EXPECT_EQ(r.status, 6);
  EXPECT_EQ(r.err, "Invalid function definition: no name and no argument list; the run stops.\n");
  const std::string tail = "Reading file d.LSP.\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  EXPECT_EQ(ReadBytes(dir + "/d.LOG").substr(0, 12), DosText("Compiling fo"));
  RemoveTree(dir);
}
