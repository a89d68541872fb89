// The DOS layer of install on the host: drives, case-insensitive names,
// containment in the drive's directory, and the expand child process.
#include "support.h"

namespace {

// Exercises the DOS file layer on a real temporary tree: each test passes in DOS paths, checks the
// DOS error code that comes back, and looks at the host files underneath. The base fixture points
// drive C at one directory and starts the layer in the distribution directory; this class adds
// mixed-case names and symbolic links. The layer remembers its current drive and directory between
// calls, so the order of calls within a test matters.
class DosTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    MakeDirs(driveC + "/Acad/Sub");
    WriteFile(driveC + "/file.TXT", "x");
    // The three links differ in where they end: at the host's root, at a name that does not exist,
    // and at a directory of the same drive. Only the last may resolve; the other two must give 5.
    ASSERT_EQ(symlink("/", (driveC + "/escape").c_str()), 0);
    ASSERT_EQ(symlink((driveC + "/nothing").c_str(), (driveC + "/dangle").c_str()), 0);
    ASSERT_EQ(symlink((driveC + "/Acad").c_str(), (driveC + "/inside").c_str()), 0);
  }
};

TEST_F(DosTest, NamesResolveInsideTheirDrive) {
  struct Case {
    const char* dos;
    int error;
    std::string host;   // below the temporary root
  };
  // Parts that exist take their spelling on disk, and missing ones keep the caller's:
  // "c:\acad\sub\New.txt" gives /c/Acad/Sub/New.txt. A ".." at the drive's root stays there, so
  // "C:\ACAD\..\..\x" gives /c/x.
  const Case cases[] = {
      {"C:\\ACAD", 0, "/c/Acad"},
      {"c:\\acad\\sub\\New.txt", 0, "/c/Acad/Sub/New.txt"},
      {"C:/Acad/SUB", 0, "/c/Acad/Sub"},
      {"C:\\\\ACAD\\\\", 0, "/c/Acad"},
      {"C:\\", 0, "/c"},
      {"C:ACAD", 0, "/c/Acad"},
      {"C:\\.\\ACAD\\.", 0, "/c/Acad"},
      {"C:\\..\\..\\etc\\passwd", 0, "/c/etc/passwd"},
      {"C:\\ACAD\\..\\..\\x", 0, "/c/x"},
      {"ACAD", 0, "/dist/ACAD"},
      {"\\..\\up", 0, "/dist/up"},
      {"..\\..", 0, "/dist"},
      {"C:\\INSIDE\\SUB", 0, "/c/inside/Sub"},
      {"C:\\ESCAPE\\etc\\passwd", 5, ""},
      {"C:\\escape", 5, ""},
      {"C:\\DANGLE", 5, ""},
      {"Q:\\A", 15, ""},
  };
  for (const Case& c : cases) {
    std::string host;
    EXPECT_EQ(DosResolve(c.dos, host), c.error) << c.dos;
    if (c.error == 0) {
      EXPECT_EQ(host, root + c.host) << c.dos;
    }
  }
  // A drive variable naming a missing directory gives the same 15 as a drive without one. It is
  // unset again because the environment outlives this test.
  setenv("DOSDRIVE_D", (root + "/missing").c_str(), 1);
  std::string host;
  EXPECT_EQ(DosResolve("D:\\A", host), 15);
  unsetenv("DOSDRIVE_D");
}

TEST_F(DosTest, CurrentDirectoryAndExistence) {
  EXPECT_EQ(DosChangeDir("C:\\ACAD"), 0);
  EXPECT_EQ(DosGetLocation().drive, 'C');
  EXPECT_EQ(DosGetLocation().dir, "Acad");
  EXPECT_EQ(DosChangeDir("sub"), 0);
  EXPECT_EQ(DosGetLocation().dir, "Acad\\Sub");
  // Two steps up from Acad\Sub reach the drive's root, where the name matches file.TXT.
  EXPECT_TRUE(DosExists("..\\..\\FILE.txt"));
  EXPECT_EQ(DosChangeDir(".."), 0);
  EXPECT_EQ(DosGetLocation().dir, "Acad");
  EXPECT_EQ(DosChangeDir("\\"), 0);
  EXPECT_EQ(DosGetLocation().dir, "");
  // The three failing changes must leave the location alone, which the drive check after them
  // confirms.
  EXPECT_EQ(DosChangeDir("C:\\FILE.TXT"), 3);
  EXPECT_EQ(DosChangeDir("C:\\NONE"), 3);
  EXPECT_EQ(DosChangeDir("Q:\\"), 15);
  EXPECT_EQ(DosGetLocation().drive, 'C');

  EXPECT_TRUE(DosExists("C:\\ACAD\\"));
  EXPECT_TRUE(DosExists("C:"));
  EXPECT_TRUE(DosExists("c:\\file.txt"));
  // Wildcards are not expanded here, although both patterns would match Acad.
  EXPECT_FALSE(DosExists("C:\\ACAD*"));
  EXPECT_FALSE(DosExists("C:\\AC?D"));
  EXPECT_FALSE(DosExists(""));
  EXPECT_FALSE(DosExists("Q:\\"));

  // Starting again returns to the distribution directory, which is reported as drive 0 and not as
  // a letter.
  DosStart();
  EXPECT_EQ(DosGetLocation().drive, 0);
  EXPECT_EQ(DosMakeDir("NEW"), 0);
  EXPECT_TRUE(HostExists(dist + "/NEW"));
  EXPECT_EQ(DosMakeDir("new"), 5);
}

TEST_F(DosTest, FilesRenameDeleteAndSearch) {
  EXPECT_EQ(DosRename("C:\\FILE.TXT", "C:\\ACAD"), 5);
  EXPECT_EQ(DosRename("C:\\NONE.TXT", "C:\\B.TXT"), 2);
  // Two different drives give 17 even though D has no directory here.
  EXPECT_EQ(DosRename("C:\\FILE.TXT", "D:\\B.TXT"), 17);
  EXPECT_EQ(DosRename("C:\\FILE.TXT", "C:\\B.TXT"), 0);
  EXPECT_TRUE(HostExists(driveC + "/B.TXT"));
  EXPECT_EQ(DosDelete("c:\\b.txt"), 0);
  EXPECT_EQ(DosDelete("C:\\B.TXT"), 2);
  EXPECT_EQ(DosDelete("C:\\ACAD"), 5);
  int error = 0;
  // A missing directory on the way gives 3, a missing file in an existing directory 2.
  EXPECT_EQ(DosOpen("C:\\NONE\\X", false, error), nullptr);
  EXPECT_EQ(error, 3);
  EXPECT_EQ(DosOpen("C:\\NONE.TXT", false, error), nullptr);
  EXPECT_EQ(error, 2);
  EXPECT_EQ(DosOpen("C:\\ACAD", true, error), nullptr);
  EXPECT_EQ(error, 5);

  for (const char* name : {"readme.doc", "B.DOC", "a.docx", ".hidden.doc", "c.txt"}) WriteFile(dist + "/" + name, "d");
  MakeDirs(dist + "/dir.doc");
  // The longer extension, the name with a leading full stop and the directory are all left out.
  EXPECT_EQ(DosFindFiles("*.DOC"), (std::vector<std::string>{"B.DOC", "readme.doc"}));
  EXPECT_EQ(DosFindFiles("?.TXT"), (std::vector<std::string>{"c.txt"}));
}


TEST_F(DosTest, ExpandRunsTheUtilityAsAChild) {
  PathGuard path(Directory(QVREXPAND_BINARY));
  int status = -1;
  // An uncompressed file is copied unchanged; a name ending in .exe becomes executable.
  WriteFile(dist + "/PROG.EX_", "#!/bin/sh\nexit 0\n");
  // The return value tells whether the child could be run; its own result arrives in status, so
  // both are checked.
  EXPECT_EQ(DosRunExpand("prog.ex_", "C:\\ACAD\\prog.exe", status), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(driveC + "/Acad/prog.exe"), "#!/bin/sh\nexit 0\n");
  EXPECT_EQ(access((driveC + "/Acad/prog.exe").c_str(), X_OK), 0);
  EXPECT_EQ(DosRunExpand("prog.ex_", "C:\\ACAD\\prog.txt", status), 0);
  EXPECT_NE(access((driveC + "/Acad/prog.txt").c_str(), X_OK), 0);
  // A name with blanks and shell characters is one argument, nothing more.
  WriteFile(dist + "/a b;touch x", "data");
  EXPECT_EQ(DosRunExpand("a b;touch x", "C:\\ACAD\\$(touch y)", status), 0);
  EXPECT_EQ(ReadFile(driveC + "/Acad/$(touch y)"), "data");
  EXPECT_FALSE(HostExists(dist + "/x") || HostExists(dist + "/y"));
  // The utility's own failure is its exit status.
  EXPECT_EQ(DosRunExpand("none.ex_", "C:\\ACAD\\none.exe", status), 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(DosRunExpand("prog.ex_", "Q:\\prog.exe", status), 15);
}

TEST_F(DosTest, ExpandThatCannotStartReportsTheErrorCode) {
  // PATH becomes this one missing directory, so the search for the utility finds nothing.
  PathGuard empty(root + "/nowhere", true);
  WriteFile(dist + "/PROG.EX_", "data");
  int status = -1;
  // The test program has no qvrexpand beside it, and PATH has none.
  EXPECT_EQ(DosRunExpand("prog.ex_", "C:\\prog.exe", status), 2);
}

}  // namespace
