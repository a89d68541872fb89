// Installing the files: the directory tree, the expand step with its
// progress and failure texts, and the copied documents.
#include "support.h"

namespace {

// The files are expanded in this order, and each entry belongs to the entry of Targets at the same
// index. The tests rely on dos4gw.ex_ being first and qvr.ex_ second.
const char* const Sources[] = {"dos4gw.ex_", "qvr.ex_", "qvr.li_", "qvrwados.ob_", "winqvr.li_",
                               "qvrwawin.ob_", "qvr13.li_", "qvr13w.li_", "qvrvcwin.ob_", "qvrvcarx.li_",
                               "qvrvcarx.ob_", "qvr.h_", "demo.ls_", "decode.ex_"};
// Installed places below the home directory, in the same order.
const char* const Targets[] = {"dos4gw.exe", "qvr.exe", "LIB\\qvr.lib", "LIB\\qvrwados.obj",
                               "LIB\\winqvr.lib", "LIB\\qvrwawin.obj", "LIB\\qvr13.lib", "LIB\\qvr13w.lib",
                               "LIB\\qvrvcwin.obj", "LIB\\qvrvcarx.lib", "LIB\\qvrvcarx.obj", "INC\\qvr.h",
                               "DEMO\\demo.lsp", "UTILS\\decode.exe"};

// Turns an installed DOS name into one that can be appended to a host directory: "LIB\qvr.lib"
// becomes "LIB/qvr.lib". The argument is a copy, so the table entry stays as it is.
std::string HostName(std::string dos) {
  for (char& c : dos)
    if (c == '\\') c = '/';
  return dos;
}

class FilesTest : public InstallerTest {
 protected:
  // As a member of the fixture it is set up before each test body runs, so that InstallFiles can
  // find the expand program.
  PathGuard path{Directory(QVREXPAND_BINARY)};

  // A distribution directory of uncompressed files (expanded by copying),
  // each holding its own name.
  void MakeDistribution() {
    // Since the content names its source, a file expanded to the wrong target shows up in the
    // comparison.
    for (const char* source : Sources) WriteFile(dist + "/" + source, std::string("content of ") + source);
  }
};

TEST_F(FilesTest, MakeDirectoryPathCreatesTheMissingLevels) {
  MakeDirs(driveC + "/A");
  ASSERT_TRUE(MakeDirectoryPath("C:\\A\\B\\C\\"));
  EXPECT_TRUE(HostExists(driveC + "/A/B/C"));
  EXPECT_EQ(DosGetLocation().drive, 0);   // back in the distribution directory
  ASSERT_TRUE(MakeDirectoryPath("c:\\a\\b"));   // exists already
  // A path without a drive starts at the current directory, so this also shows that the calls
  // before came back to the distribution directory.
  ASSERT_TRUE(MakeDirectoryPath("REL\\SUB"));
  EXPECT_TRUE(HostExists(dist + "/REL/SUB"));
  EXPECT_FALSE(InstallFailure.failed);
}

TEST_F(FilesTest, MakeDirectoryPathFailureIsARuntimeError) {
  // A plain file stands where a directory is needed, so the first level already fails and the
  // message names \FILE, not the whole path.
  WriteFile(driveC + "/FILE", "x");
  EXPECT_FALSE(MakeDirectoryPath("C:\\FILE\\SUB"));
  EXPECT_EQ(InstallFailure.exitCode, 3);
  EXPECT_EQ(InstallFailure.message, "Runtime error 3 at MakeDirectoryPath: \\FILE.");
  EXPECT_EQ(screen.Text(1, 24, 46), "Runtime error 3 at MakeDirectoryPath: \\FILE.  ");
  EXPECT_EQ(DosGetLocation().drive, 0);

  // The failure state was not reset, so these checks also show that a later failure replaces the
  // number and text of an earlier one.
  EXPECT_FALSE(MakeDirectoryPath("Q:\\QUELDA"));
  EXPECT_EQ(InstallFailure.exitCode, 15);
  EXPECT_EQ(InstallFailure.message, "Runtime error 15 at MakeDirectoryPath: Q:\\.");
}

TEST_F(FilesTest, InstallFilesExpandsInOrderAndCopiesTheDocuments) {
  MakeDistribution();
  WriteFile(dist + "/MANUAL.DOC", "manual");
  WriteFile(dist + "/readme.txt", "readme");
  WriteFile(dist + "/notes.md", "not a document");
  for (const char* home : {"C:\\QUELDA", "C:\\QUELDA\\"}) {   // the second run replaces
    SCOPED_TRACE(home);
    // The list collects rows across calls; without clearing it, the second run would see the texts
    // of the first as well.
    screen.shownRow25.clear();
    ASSERT_TRUE(InstallFiles(home));
    EXPECT_FALSE(InstallFailure.failed);
    std::vector<std::string> expanding;
    // Rows are padded to 80 columns, so the text is cut at the first double blank.
    for (const std::string& row : screen.shownRow25)
      if (row.compare(0, 10, "Expanding ") == 0) expanding.push_back(row.substr(0, row.find("  ")));
    std::vector<std::string> expected;
    for (const char* target : Targets) expected.push_back(std::string("Expanding C:\\QUELDA\\") + target);
    EXPECT_EQ(expanding, expected);
    // Documents are copied after the expanding, and the last text stays: 23 characters and 57
    // blanks.
    EXPECT_EQ(screen.Row(25), "Copying file readme.txt" + std::string(57, ' '));
    for (size_t i = 0; i < 14; ++i)
      EXPECT_EQ(ReadFile(driveC + "/QUELDA/" + HostName(Targets[i])), std::string("content of ") + Sources[i]);
    EXPECT_EQ(ReadFile(driveC + "/QUELDA/DOC/MANUAL.DOC"), "manual");
    EXPECT_EQ(ReadFile(driveC + "/QUELDA/DOC/readme.txt"), "readme");
    EXPECT_FALSE(HostExists(driveC + "/QUELDA/DOC/notes.md"));
    // Programs need the execute permission on the host, which a plain copy would not necessarily
    // give them.
    EXPECT_EQ(access((driveC + "/QUELDA/qvr.exe").c_str(), X_OK), 0);
    EXPECT_EQ(DosGetLocation().drive, 0);
  }
}

TEST_F(FilesTest, WithoutDocumentsTheDocDirectoryStaysEmpty) {
  MakeDistribution();
  ASSERT_TRUE(InstallFiles("C:\\A\\B"));
  EXPECT_TRUE(HostExists(driveC + "/A/B/DOC"));
  // The search runs in the current directory. Finding just the 14 sources shows that the installer
  // returned there and left nothing behind.
  EXPECT_EQ(DosFindFiles("*.*").size(), 14u);
  EXPECT_EQ(screen.Row(25), std::string(80, ' '));
}

TEST_F(FilesTest, AFailedExpandEndsTheInstallation) {
  MakeDistribution();
  // The second source is missing: the first file is installed before the failure, and the third
  // must not be reached.
  std::remove((dist + "/qvr.ex_").c_str());
  EXPECT_FALSE(InstallFiles("C:\\QUELDA"));
  EXPECT_EQ(InstallFailure.exitCode, 1);
  EXPECT_EQ(InstallFailure.message, "Error (1) expanding file qvr.ex_ to C:\\QUELDA\\qvr.exe");
  // Written right after the progress text, then the line is ended.
  std::string shown = "Expanding C:\\QUELDA\\qvr.exeError (1) expanding file qvr.ex_ to C:\\QUELDA\\qvr.exe";
  // The progress text has 27 characters and the error 53, which fill the row exactly. Another home
  // directory or file name would need padding or would wrap.
  ASSERT_EQ(shown.size(), 80u);
  EXPECT_EQ(screen.Row(24), shown);
  EXPECT_EQ(screen.Row(25), std::string(80, ' '));
  EXPECT_TRUE(HostExists(driveC + "/QUELDA/dos4gw.exe"));   // what was installed stays
  EXPECT_FALSE(HostExists(driveC + "/QUELDA/LIB/qvr.lib"));
}

TEST_F(FilesTest, AnExpandUtilityThatCannotStartEndsTheInstallation) {
  // Replaces the fixture's search path by a directory that was not created. The number in brackets
  // is then 2 instead of the 1 of an expand run that failed, while the exit code is 1 in both
  // cases.
  PathGuard nowhere(root + "/nowhere", true);
  MakeDistribution();
  EXPECT_FALSE(InstallFiles("C:\\QUELDA"));
  EXPECT_EQ(InstallFailure.exitCode, 1);
  EXPECT_EQ(InstallFailure.message, "Error (2) expanding file dos4gw.ex_ to C:\\QUELDA\\dos4gw.exe");
}

TEST_F(FilesTest, CopyFileFailures) {
  EXPECT_FALSE(CopyFile("NONE.DOC", "C:\\NONE.DOC"));
  EXPECT_EQ(InstallFailure.exitCode, 1);
  EXPECT_EQ(InstallFailure.message, "Cannot open file NONE.DOC");
  EXPECT_EQ(screen.Text(1, 1, 26), "Cannot open file NONE.DOC ");
  EXPECT_EQ(WhereY(), 2);

  WriteFile(dist + "/A.DOC", "a");
  // Reset so that the next check cannot pass on the state of the failure before it.
  InstallFailure = InstallFailureState();
  EXPECT_FALSE(CopyFile("A.DOC", "C:\\MISSING\\A.DOC"));
  EXPECT_EQ(InstallFailure.message, "Cannot open file C:\\MISSING\\A.DOC");

  struct stat st;
  // Writing to /dev/full fails as on a full disk although opening it works, which leads to the
  // "Cannot write" text rather than "Cannot open". Where the device is missing, the checks above
  // have already run.
  if (stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full for a full disk";
  // Drive F is mapped to /dev, and F:\FULL is found as /dev/full without regard to case.
  setenv("DOSDRIVE_F", "/dev", 1);
  InstallFailure = InstallFailureState();
  EXPECT_FALSE(CopyFile("A.DOC", "F:\\FULL"));
  EXPECT_EQ(InstallFailure.exitCode, 1);
  EXPECT_EQ(InstallFailure.message, "Cannot write file F:\\FULL");
  // The environment belongs to the process and would reach later tests. The checks before this
  // line are EXPECT, which go on after a failure, so it is reached.
  unsetenv("DOSDRIVE_F");
}

}  // namespace
