// The environment batch files and the PATH statement of AUTOEXEC.BAT.
#include "support.h"

namespace {

using EnvironmentTest = InstallerTest;

// Ends each line with CR LF, the last one included: Dos({"a", "b"}) gives "a\r\nb\r\n". The
// c_str() pointers that callers pass into the list point into temporaries, which live until the
// full expression with the call ends, so they are still valid here.
std::string Dos(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The order ties this table to Case::contents: places 0 and 1 are the Release 12 files, places 2
// to 4 the Release 13 files.
const char* const BatchNames[] = {"qvr12dos.bat", "qvr12win.bat", "qvr13dos.bat", "qvr13win.bat", "qvr13arx.bat"};

TEST_F(EnvironmentTest, BatchFilesForEachSelection) {
  const std::string r12dos = Dos({"@echo off", "echo Setting environment for Quelda: AutoCad Release 12, DOS.",
                                  "set QVRINC=C:\\QUELDA\\INC", "set QVRLIB=C:\\QUELDA\\LIB",
                                  "set ADSINC=C:\\ACAD\\ADS", "set ADSLIB=C:\\ACAD\\ADS",
                                  "set QUELDA=/12 /tdos /cwat"});
  // D:\WIN\ACAD is the path that the loop below puts into R12WinPath. It differs from the default,
  // so a path that was not taken from the settings would show.
  const std::string r12win = Dos({"@echo off", "echo Setting environment for Quelda: AutoCad Release 12, Windows.",
                                  "set QVRINC=C:\\QUELDA\\INC", "set QVRLIB=C:\\QUELDA\\LIB",
                                  "set ADSINC=D:\\WIN\\ACAD\\ADS", "set ADSLIB=D:\\WIN\\ACAD\\ADS",
                                  "set QUELDA=/12 /twin /cwat"});
  // Builds the three Release 13 texts for one shared directory. With "COM", ADSINC is
  // C:\ACADR13\COM\ADS in all three, while ADSLIB lies below DOS or WIN in the first two and below
  // the shared directory in the ARX file.
  auto r13 = [](const std::string& c) {
    std::string shared = "C:\\ACADR13\\" + c;
    return std::vector<std::string>{
        Dos({"@echo off", "echo Setting environment for Quelda: AutoCad Release 13, DOS.",
             "set QVRINC=C:\\QUELDA\\INC", "set QVRLIB=C:\\QUELDA\\LIB", ("set ADSINC=" + shared + "\\ADS").c_str(),
             "set ADSLIB=C:\\ACADR13\\DOS\\ADS", "set QUELDA=/13 /tdos /cwat"}),
        Dos({"@echo off", "echo Setting environment for Quelda: AutoCad Release 13, Windows.",
             "set QVRINC=C:\\QUELDA\\INC", "set QVRLIB=C:\\QUELDA\\LIB", ("set ADSINC=" + shared + "\\ADS").c_str(),
             "set ADSLIB=C:\\ACADR13\\WIN\\ADS", "set QUELDA=/13 /twin /cvc"}),
        Dos({"@echo off", "echo Setting environment for Quelda: AutoCad Release 13, ARX.",
             "set QVRINC=C:\\QUELDA\\INC", "set QVRLIB=C:\\QUELDA\\LIB", ("set ADSINC=" + shared + "\\ADS").c_str(),
             ("set ADSLIB=" + shared + "\\ADS").c_str(), ("set ADSRXINC=" + shared + "\\ADSRX\\INC").c_str(),
             ("set ADSRXLIB=" + shared + "\\ADSRX\\LIB").c_str(), "set QUELDA=/13 /arx /twin /cvc"}),
    };
  };
  struct Case {
    const char* name;
    bool r12Dos, r12Win, r13, com;
    std::vector<std::string> contents;   // of the five files, "" for not written
  };
  const std::vector<std::string> com = r13("COM"), common = r13("COMMON");
  // The last case leaves SharedDirIsCom on with Release 13 off: the choice of the shared directory
  // alone must not cause a Release 13 file.
  const Case cases[] = {
      {"defaults", false, false, true, true, {"", "", com[0], com[1], com[2]}},
      {"common", false, false, true, false, {"", "", common[0], common[1], common[2]}},
      {"all", true, true, true, true, {r12dos, r12win, com[0], com[1], com[2]}},
      {"release 12 only", true, true, false, false, {r12dos, r12win, "", "", ""}},
      {"release 12 dos only", true, false, false, true, {r12dos, "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files of the previous case would break the checks for absence. The directory is made again
    // because WriteEnvironmentBatchFiles fails without it, as the next test shows.
    std::system(("rm -rf '" + driveC + "'/QUELDA").c_str());
    MakeDirs(driveC + "/QUELDA");
    InstallSettings settings;
    settings.R12DosSelected = c.r12Dos;
    settings.R12WinSelected = c.r12Win;
    settings.R12WinPath = "D:\\WIN\\ACAD";
    settings.R13Selected = c.r13;
    settings.SharedDirIsCom = c.com;
    ASSERT_TRUE(WriteEnvironmentBatchFiles(settings));
    for (int i = 0; i < 5; ++i) {
      std::string path = driveC + "/QUELDA/" + BatchNames[i];
      // An empty expectation means that there must be no file, so a file created with nothing in
      // it fails too.
      if (c.contents[i].empty())
        EXPECT_FALSE(HostExists(path)) << BatchNames[i];
      else
        EXPECT_EQ(ReadFile(path), c.contents[i]) << BatchNames[i];
    }
  }
}

// Default settings select Release 13 but neither Release 12 variant, so qvr13dos.bat is the first
// file tried and the one named in the message.
TEST_F(EnvironmentTest, BatchFileThatCannotBeCreatedIsARuntimeError) {
  InstallSettings settings;   // C:\QUELDA does not exist
  EXPECT_FALSE(WriteEnvironmentBatchFiles(settings));
  EXPECT_EQ(InstallFailure.exitCode, 3);
  EXPECT_EQ(InstallFailure.message, "Runtime error 3 at WriteEnvironmentBatchFiles: C:\\QUELDA\\qvr13dos.bat.");
}

struct AutoexecCase {
  const char* name;
  bool exists;          // whether there is an AUTOEXEC.BAT before
  std::string before;
  std::string after;
};

// The cases fix these rules: the first line that begins, at its first column and in any case, with
// PATH and "=" or a blank, or with SET PATH=, gets ";" and the home directory. Without such a
// line, a PATH= line is added at the end. Line ends become CR LF.
TEST_F(EnvironmentTest, AddHomeToAutoexecTable) {
  // With 304 and 298 characters, both lines are longer than a 255 character string could hold. The
  // second grows to 308 by the ten characters of ";C:\QUELDA".
  const std::string longRem = "rem " + std::string(300, 'x');
  const std::string longPath = "PATH=C:\\" + std::string(290, 'P');
  // In the case with the end of file mark, the escape \x1A stops before "rem" because r is no
  // hexadecimal digit. The text from that byte on is dropped from the new file.
  const AutoexecCase cases[] = {
      {"no AUTOEXEC.BAT", false, "", "PATH=C:\\QUELDA\r\n"},
      {"empty", true, "", "PATH=C:\\QUELDA\r\n"},
      {"no PATH statement", true, "@echo off\r\nprompt $p$g\r\n", "@echo off\r\nprompt $p$g\r\nPATH=C:\\QUELDA\r\n"},
      {"first of two", true, "PATH C:\\WINDOWS\r\nrem\r\nset path=c:\\dos\r\n",
       "PATH C:\\WINDOWS;C:\\QUELDA\r\nrem\r\nset path=c:\\dos\r\n"},
      {"small letters", true, "path=c:\\dos\r\n", "path=c:\\dos;C:\\QUELDA\r\n"},
      {"SET PATH", true, "SET PATH=C:\\DOS\r\n", "SET PATH=C:\\DOS;C:\\QUELDA\r\n"},
      {"prefixed and indented lines do not match", true, "@PATH C:\\DOS\r\n  PATH=C:\\X\r\n\tset path=y\r\n",
       "@PATH C:\\DOS\r\n  PATH=C:\\X\r\n\tset path=y\r\nPATH=C:\\QUELDA\r\n"},
      {"PATHS is no statement", true, "PATHS=1\r\nPATH\r\n", "PATHS=1\r\nPATH\r\nPATH=C:\\QUELDA\r\n"},
      {"line feeds and no last line end", true, "rem a\nPATH=C:\\DOS", "rem a\r\nPATH=C:\\DOS;C:\\QUELDA\r\n"},
      {"end of file mark", true, "PATH=C:\\DOS\r\n\x1Arem gone\r\n", "PATH=C:\\DOS;C:\\QUELDA\r\n"},
      {"empty lines kept", true, "\r\n\r\nPATH=A\r\n\r\n", "\r\n\r\nPATH=A;C:\\QUELDA\r\n\r\n"},
      {"long lines whole", true, longRem + "\r\n" + longPath + "\r\n",
       longRem + "\r\n" + longPath + ";C:\\QUELDA\r\n"},
  };
  for (const AutoexecCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The star stands outside the quotes so that the shell expands it. A backup left by the
    // previous case would spoil the check that none is made when there was no file.
    std::system(("rm -rf '" + driveC + "'/*").c_str());
    if (c.exists) WriteFile(driveC + "/AUTOEXEC.BAT", c.before);
    AddHomeToAutoexec("C:\\QUELDA");
    // The old file is written under a name in capitals and the new one is read in small letters.
    // This needs a host file system that tells the two apart.
    EXPECT_EQ(ReadFile(driveC + "/autoexec.bat"), c.after);
    EXPECT_FALSE(HostExists(driveC + "/AUTOEXEC.BAT"));
    // The backup must match byte for byte, with bare line feeds and the text after an end of file
    // mark still in it.
    if (c.exists)
      EXPECT_EQ(ReadFile(driveC + "/autoexec.bak"), c.before);
    else
      EXPECT_FALSE(HostExists(driveC + "/autoexec.bak"));
    EXPECT_EQ(keys.extraReads, 0);   // no message
  }
}

// The function does not look whether the home directory is in the path already. The second run's
// backup is therefore the result of the first, and the text from before both runs is in neither
// file.
TEST_F(EnvironmentTest, SecondRunAddsTheHomeAgainAndReplacesTheBackup) {
  WriteFile(driveC + "/AUTOEXEC.BAK", "stale");
  WriteFile(driveC + "/AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  AddHomeToAutoexec("C:\\QUELDA");
  AddHomeToAutoexec("C:\\QUELDA");
  EXPECT_EQ(ReadFile(driveC + "/autoexec.bat"), "PATH=C:\\DOS;C:\\QUELDA;C:\\QUELDA\r\n");
  EXPECT_EQ(ReadFile(driveC + "/autoexec.bak"), "PATH=C:\\DOS;C:\\QUELDA\r\n");
}

TEST_F(EnvironmentTest, AutoexecThatCannotBeMovedAsideStaysUnchanged) {
  WriteFile(driveC + "/AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  // A directory with something in it can neither be removed like a file nor be replaced by a
  // rename.
  MakeDirs(driveC + "/AUTOEXEC.BAK/KEEP");   // a backup name that cannot be freed
  std::string message;
  // The message is on the screen just while a key is awaited, so row 25 is copied at that moment.
  keys.beforeKey = [&] { message = screen.Row(25); };
  AddHomeToAutoexec("C:\\QUELDA");
  EXPECT_EQ(ReadFile(driveC + "/AUTOEXEC.BAT"), "PATH=C:\\DOS\r\n");
  const std::string text = "C:\\AUTOEXEC.BAT cannot be renamed to C:\\AUTOEXEC.BAK - it was left unchanged.";
  // The padding checks that the rest of the row is blank. The text must not exceed 80 characters,
  // since the unsigned subtraction would wrap; here 77 leave three blanks.
  EXPECT_EQ(message, text + std::string(80 - text.size(), ' '));
  EXPECT_EQ(keys.extraReads, 1);   // the message waited for a key
}

TEST_F(EnvironmentTest, AutoexecOnAMissingDriveIsReported) {
  // Without this variable drive C has no host directory, so the new file cannot be created.
  unsetenv("DOSDRIVE_C");
  std::string message;
  keys.beforeKey = [&] { message = screen.Row(25); };
  AddHomeToAutoexec("C:\\QUELDA");
  const std::string text = "C:\\AUTOEXEC.BAT cannot be written.";
  EXPECT_EQ(message, text + std::string(80 - text.size(), ' '));
}

}  // namespace
