// Build files: the writer chosen for each target and compiler, and every
// file it writes, byte for byte, in a scratch directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "codegen/function.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "output/buildfiles.h"
#include "output/functionfiles.h"
#include "output/module.h"
#include "support/qvr_process.h"

namespace {

// Runs WriteBuildFiles for many combinations of target, compiler, release and mode, and compares
// the file names, their bytes and the error stream with texts spelled out here. A Config describes
// one run, and its methods return changed copies, so a test derives its variants from a common
// base. A Case joins a Config to its expected results; the fixture's Check copies the Config into
// the program's globals, runs the writer in a new directory and compares. Expected texts are put
// together from shared pieces, with functions for the parts that vary.
const std::string Rule = ";" + std::string(45, '\xC4') + "\n";

// Check clears these before each run and TearDown clears them at the end, so that neither the
// caller's shell nor an earlier case can change the expected paths and warnings. A further
// variable read by a writer belongs in this list too.
const char* const EnvironmentNames[] = {"QVRINC", "ADSINC", "ADSLIB", "QVRLIB", "HIGHC"};

// One run of WriteBuildFiles: the settings and globals it reads.
struct Config {
  Settings settings;
  // Here -1 means a run without debugging; Debug() sets 0, and the expected files then gain their
  // debugging options.
  int debugFileCount = -1;
  // The count runs from number 0: with the prefix APP__, one function file is listed as APP____0.c
  // and eight end at APP____7.c.
  int functionFiles = 1;
  // The three names are set separately because a path may hold a directory: with work\APP and the
  // base name APP, the files land in work while the link file still says "name APP".
  std::string outputPath = "APP", baseName = "APP", prefix = "APP__";
  std::vector<std::string> sources{"APP.LSP"};
  std::vector<std::pair<std::string, std::string>> env;

  // Like the other methods below, this changes a copy and leaves the object itself alone. Calls
  // can therefore be chained, and a constant base such as dos12 serves several cases without one
  // affecting the next.
  Config For(int target, int compiler, int release = 12) const {
    Config s = *this;
    s.settings.target = target;
    s.settings.compiler = compiler;
    s.settings.release = release;
    return s;
  }
  Config Arx() const { Config s = *this; s.settings.arx = true; return s; }
  Config Debug() const { Config s = *this; s.debugFileCount = 0; return s; }
  Config Files(int n) const { Config s = *this; s.functionFiles = n; return s; }
  // Turns combined mode off and replaces the source list. The writers turn these names into object
  // or C file names, so SUB\B.LSP appears as SUB\B.obj in one make file and SUB\B.c in a response
  // file.
  Config Separate(std::vector<std::string> names) const {
    Config s = *this;
    s.settings.combined = false;
    s.sources = std::move(names);
    return s;
  }
  // Nothing is derived from the path here, so the caller has to pass a base name that agrees with
  // its last part.
  Config Output(std::string path, std::string base, std::string prefix) const {
    Config s = *this;
    s.outputPath = std::move(path);
    s.baseName = std::move(base);
    s.prefix = std::move(prefix);
    return s;
  }
  // Variables accumulate over chained calls. Check sets them in this order and overwrites, so the
  // later of two values for one name would win.
  Config Env(std::string name, std::string value) const {
    Config s = *this;
    s.env.emplace_back(std::move(name), std::move(value));
    return s;
  }
};

using Files = std::map<std::string, std::string>; // relative name -> text with "\n"

// Cases are written as positional lists, so the order of these fields matters. The last two may be
// left out, but a case that gives outputPathAfter must also give err, if only as an empty string.
struct Case {
  const char* title;
  Config setup;
  Files files;          // exactly the files that must exist afterwards
  std::string err = ""; // the error stream
  // The make file writer for Unix cc lowers the global path, for instance from APP to app, so the
  // value after the run can differ from the one that was set.
  const char* outputPathAfter = nullptr; // OutputPath afterwards; null: unchanged
};

// Owns one scratch directory for each test and moves the process's current directory into it while
// cases run. The writer works through globals and relative names, so Check has to set up all of
// that state again for every case.
class BuildFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeScratchDir();
    ASSERT_FALSE(dir_.empty());
    char* cwd = getcwd(nullptr, 0);
    saved_ = cwd;
    std::free(cwd);
  }
  void TearDown() override {
    // Going back comes before removing the tree, since the process would otherwise be standing in
    // a directory that is about to vanish.
    ASSERT_EQ(chdir(saved_.c_str()), 0);
    RemoveTree(dir_);
    for (const char* name : EnvironmentNames) unsetenv(name);
  }

  // Runs the case in a fresh subdirectory (with a work/ directory for
  // output names that have one) and compares every file and the error stream.
  void Check(const Case& c) {
    // Adds the title to every failure reported below, which matters because CheckAll sends many
    // cases through the same lines.
    SCOPED_TRACE(c.title);
    // Each case gets the next number as its directory. Files from an earlier case would otherwise
    // turn up in the listing and count as unexpected.
    const std::string run = dir_ + "/" + std::to_string(runs_++);
    std::filesystem::create_directories(run + "/work");
    ASSERT_EQ(chdir(run.c_str()), 0);
    // Clearing comes before setting: a case that names only ADSINC must see the other variables as
    // missing and get their warnings.
    for (const char* name : EnvironmentNames) unsetenv(name);
    for (auto& [name, value] : c.setup.env) setenv(name.c_str(), value.c_str(), 1);
    CompilerSettings = c.setup.settings;
    DebugFileCount = c.setup.debugFileCount;
    FunctionFileCount = c.setup.functionFiles;
    OutputPath = c.setup.outputPath;
    OutputBaseName = c.setup.baseName;
    FunctionFilePrefix = c.setup.prefix;
    // The list is appended to, so sources of the previous case have to go first.
    SourceList.clear();
    for (auto& name : c.setup.sources) SourceList.push_back({name, -1});
    // Reset here so that the check after the run judges this case alone.
    RunFailed = false;

    testing::internal::CaptureStderr();
    WriteBuildFiles();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
    EXPECT_FALSE(RunFailed);
    // The expected value falls back to the path that was set, so a case without outputPathAfter
    // also proves that the writer left the global alone.
    EXPECT_EQ(OutputPath, c.outputPathAfter ? c.outputPathAfter : c.setup.outputPath);

    // The map yields its names in sorted order, and the comparison relies on ListFiles doing the
    // same. Comparing whole lists catches a file too many as well as one that is missing. The work
    // directory is in no list, so it must not be reported when empty.
    std::vector<std::string> expectedNames;
    for (auto& entry : c.files) expectedNames.push_back(entry.first);
    EXPECT_EQ(ListFiles(run), expectedNames);
    // DosText converts the expected text to the form on disk, which lets the texts in this file
    // use a plain "\n". It is applied to the make file for Unix cc as well.
    for (auto& [name, text] : c.files)
      EXPECT_EQ(ReadBytes(run + "/" + name), DosText(text)) << name;
  }

  void CheckAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) Check(c);
  }

  std::string dir_, saved_;
  int runs_ = 0;
};

// Stands for a combined run without debugging, with one function file and no environment
// variables; the tests start from it and must pick target and compiler with For.
const Config Default;

// ---------------------------------------------------------------------------
// Watcom

const std::string WatcomBat =
    "@rem Batch file to start Watcom make utility\n"
    "@wmake /f APP.mak\n";

// Kept apart from the Release 13 text below because more than the library names differ: here both
// libraries come before the object file, and the variables are in lower case. The comparison is by
// bytes, so case and order both count.
const std::string Dos12Link =
    "system ads\n"
    "option c\n"
    "option symf\n"
    "name APP\n"
    "library %qvrlib%\\qvr\n"
    "library %adslib%\\wcads90\n"
    "file %qvrlib%\\qvrwados.obj\n"
    "file APP\n";

// The object file stands between the two libraries here, unlike in Release 12. A debugging run
// puts "debug all" in front of either text, and separate mode appends one "file" line for each
// source.
const std::string Dos13Link =
    "system ads\n"
    "option c\n"
    "option symf\n"
    "name APP\n"
    "library %QVRLIB%\\qvr13\n"
    "file %QVRLIB%\\qvrwaDOS.obj\n"
    "library %ADSLIB%\\wcads100\n"
    "file APP\n";

// The make file of a DOS run after its name lists.
std::string DosMakeRules(const std::string& command) {
  // The argument is only the white space before the compile command: five blanks for Release 12,
  // two tabs for Release 13. The text opens with a line end because the object list before it
  // stops without one.
  return "\n.erase\n"
         ".before\n"
         "\t@echo Making APP...\n\n"
         "APP.exp : $(object_files)\n"
         "\t$(LINK) @APP.LNK\n\n"
         "APP.obj : $(source_files) APP.h\n" +
         command + "$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) APP\n";
}

// Leaves out the wcc_options line that comes before it, since that line varies with release and
// debugging.
const std::string DosMakeHead =
    "wlink_options=\n"
    "CC=wcc386\n"
    "LINK=wlink\n";

TEST_F(BuildFiles, WatcomDos) {
  const Config dos12 = Default.For(TargetDos, CompilerWatcom, 12);
  const Config dos13 = Default.For(TargetDos, CompilerWatcom, 13);
  // A blank follows every name in the source list, even the last, but none follows the single
  // object file.
  const std::string oneFile = "source_files = APP.c APP____0.c \nobject_files = APP.obj";
  // The option line ends differently by release: Release 12 has "-mf" and Release 13 "-mf " with a
  // blank, yet both read "-mf -d2" when debugging. With eight function files the source list holds
  // nine names, split 4, 4 and 1, and the main file counts as one of the first four. In the case
  // with a directory, only the make file's name in the batch file carries the directory.
  CheckAll({
      {"Release 12, combined, one function file", dos12,
       {{"APP.lnk", Dos12Link},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf\n" + DosMakeHead + oneFile +
                        DosMakeRules("     ")},
        {"APP.bat", WatcomBat}}},
      {"Release 12 with debugging", dos12.Debug(),
       {{"APP.lnk", "debug all\n" + Dos12Link},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf -d2\n" + DosMakeHead + oneFile +
                        DosMakeRules("     ")},
        {"APP.bat", WatcomBat}}},
      {"Release 13, combined, one function file", dos13,
       {{"APP.lnk", Dos13Link},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf \n" + DosMakeHead + oneFile +
                        DosMakeRules("\t\t")},
        {"APP.bat", WatcomBat}}},
      {"Release 13 with debugging", dos13.Debug(),
       {{"APP.lnk", "debug all\n" + Dos13Link},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf -d2\n" + DosMakeHead + oneFile +
                        DosMakeRules("\t\t")},
        {"APP.bat", WatcomBat}}},
      {"no function file: the list ends after the main file", dos12.Files(0),
       {{"APP.lnk", Dos12Link},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf\n" + DosMakeHead +
                        "source_files = APP.c \nobject_files = APP.obj" + DosMakeRules("     ")},
        {"APP.bat", WatcomBat}}},
      {"eight function files: four names a line, 15 blanks", dos12.Files(8),
       {{"APP.lnk", Dos12Link},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf\n" + DosMakeHead +
                        "source_files = APP.c APP____0.c APP____1.c APP____2.c  &\n"
                        "               APP____3.c APP____4.c APP____5.c APP____6.c  &\n"
                        "               APP____7.c \n"
                        "object_files = APP.obj" +
                        DosMakeRules("     ")},
        {"APP.bat", WatcomBat}}},
      {"separate mode with a source in a directory", dos12.Separate({"A.LSP", "SUB\\B.LSP"}),
       {{"APP.lnk", Dos12Link + "file A\nfile SUB\\B\n"},
        {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf\n" + DosMakeHead +
                        "source_files = APP.c\n"
                        "object_files = APP.obj A.obj SUB\\B.obj \n"
                        ".erase\n"
                        ".before\n"
                        "\t@echo Making APP...\n\n"
                        "APP.exp : $(object_files)\n"
                        "\t$(LINK) @APP.LNK\n\n"
                        ".c.obj : \n"
                        "\t\t$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) $<\n"},
        {"APP.bat", WatcomBat}}},
      {"an output name with a directory", dos13.Output("work\\APP", "APP", "APP__"),
       {{"work/APP.lnk", Dos13Link},
        {"work/APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf \n" + DosMakeHead + oneFile +
                             DosMakeRules("\t\t")},
        {"work/APP.bat", "@rem Batch file to start Watcom make utility\n"
                         "@wmake /f work\\APP.mak\n"}}},
  });
}

TEST_F(BuildFiles, WatcomSeparateListContinuesBeforeEveryFourthSource) {
  // The object list opens with the main file, so its first line has room for three sources: nine
  // are split 3, 4 and 2. The last name has two full stops and loses only what follows the second,
  // giving LIB\S9.X.
  Config s = Default.For(TargetDos, CompilerWatcom, 12)
                .Separate({"S1.LSP", "S2.LSP", "S3.LSP", "S4.LSP", "S5.LSP", "S6.LSP", "S7.LSP",
                           "S8.LSP", "LIB\\S9.X.LSP"});
  Check({"nine sources", s,
         {{"APP.lnk", Dos12Link + "file S1\nfile S2\nfile S3\nfile S4\nfile S5\nfile S6\n"
                                  "file S7\nfile S8\nfile LIB\\S9.X\n"},
          {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf\n" + DosMakeHead +
                          "source_files = APP.c\n"
                          "object_files = APP.obj S1.obj S2.obj S3.obj  &\n"
                          "               S4.obj S5.obj S6.obj S7.obj  &\n"
                          "               S8.obj LIB\\S9.X.obj \n"
                          ".erase\n"
                          ".before\n"
                          "\t@echo Making APP...\n\n"
                          "APP.exp : $(object_files)\n"
                          "\t$(LINK) @APP.LNK\n\n"
                          ".c.obj : \n"
                          "\t\t$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) $<\n"},
          {"APP.bat", WatcomBat}}});
}

TEST_F(BuildFiles, WatcomListSkipsFilesOfAbandonedForms) {
  // Their numbers stay taken but the files are gone.
  AbandonFunctionFiles(1, 3);
  // The abandoned range is 1 up to but not including 3, so of the six numbers 0 to 5 the files 0,
  // 3, 4 and 5 remain. Line breaks follow the names actually listed: the main file, 0, 3 and 4
  // fill the first line and 5 starts the next.
  Check({"files 1 and 2 abandoned", Default.For(TargetDos, CompilerWatcom, 12).Files(6),
         {{"APP.lnk", Dos12Link},
          {"APP.mak", "wcc_options=-3s -zq -fpi87 -w1 -mf\n" + DosMakeHead +
                          "source_files = APP.c APP____0.c APP____3.c APP____4.c  &\n"
                          "               APP____5.c \n"
                          "object_files = APP.obj" +
                          DosMakeRules("     ")},
          {"APP.bat", WatcomBat}}});
  // Check does not reset the record of abandoned files, so without this call later tests in the
  // process would miss numbers 1 and 2.
  ClearFunctionFiles();
}

// Uses Rule and so has to stay below it, because constants like these are initialised in the order
// in which they stand in the file.
const std::string ResourceScript =
    "; APP.rc module resource script\n" + Rule +
    "STRINGTABLE\n"
    "BEGIN\n"
    "   1, \"APP\"\n"
    "END\n";

// Takes the whole output name, not the base name: for work\APP the directory appears in the
// heading, the NAME line and the description.
std::string ModuleDefinition(const std::string& path) {
  return "; " + path + ".def module definition file\n" + Rule + "NAME " + path +
         "\n"
         "DESCRIPTION  \"QVR ADS " +
         path +
         "\n"
         "EXETYPE\t  WINDOWS\n"
         "STUB\t\t 'WINSTUB.EXE'\n"
         "CODE\t\t PRELOAD MOVEABLE DISCARDABLE\n"
         "DATA\t\t PRELOAD MOVEABLE\n"
         "HEAPSIZE\t 100\n"
         "STACKSIZE\t8192\n"
         "EXPORTS\t  adsw_win_proc\t @1\n"
         "EXPORTS\t  adsw_dde_callback @2\n";
}

// Object files are named with their extension here, unlike in the DOS link files, and separate
// mode appends its sources the same way, as in "file A.obj".
const std::string WinLink =
    "system win386\n"
    "option c\n"
    "option symf\n"
    "option stack=10K\n"
    "option maxdata=1K\n"
    "name APP\n"
    "library %ADSLIB%\\winads.lib\n"
    "file %ADSLIB%\\winads.obj\n"
    "library %QVRLIB%\\winqvr.lib\n"
    "file %QVRLIB%\\qvrwawin.obj\n"
    "file APP.obj\n";

// The function files are matched by prefix with a wildcard, so the same text is expected for one
// file and for eight. The percent signs are doubled because a loop variable in a batch file needs
// that. The two blanks before "-mf" enclose the place where "-d2" goes when debugging.
const std::string WinCompileBatch =
    "wcc386 -3s -zq -fpi87 -w1  -mf APP\n"
    "for %%a in (APP__*.c) do wcc386 -3s -s -zW -dWIN -dWATWIN -zq -fpi87 -w1  -mf %%a\n"
    "wlink @APP.LNK\n\n"
    "wbind APP -R APP.rc APP.exe\n";

const std::string WinMakeHead =
    "wlink_options=\n"
    "CC=wcc386\n"
    "LINK=wlink\n"
    "BIND=wbind\n";

// The program is built in two steps: linking gives APP.rex, and the binder makes APP.exe from it.
// The leading line end closes the object list, and the compile rule is left out because it depends
// on the mode.
const std::string WinMakeRules =
    "\n.erase\n"
    ".before\n"
    "\t@echo Making APP...\n\n"
    "APP.exe : APP.rex APP.rc APP.def\n"
    "\t$(BIND) APP -R APP.rc APP.exe\n"
    "APP.rex : $(object_files)\n"
    "\t$(LINK) @APP.LNK\n\n";

// Applies to combined mode, where one object file depends on all the listed sources; separate mode
// expects a general ".c.obj" rule in its place.
const std::string WinCombinedRule =
    "APP.obj : $(source_files) APP.h\n"
    "\t\t$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) APP\n";

// Has no line end, so that a case can add either "\n" or " -d2\n". Being a plain pointer, it must
// be wrapped in std::string before another literal can be added to it.
const char* const WinOptions = "wcc_options=-3s -s -j -zW -dWIN -dWATWIN -zq -fpi87 -w1 -mf";

TEST_F(BuildFiles, WatcomWindows) {
  const Config win = Default.For(TargetWindows, CompilerWatcom);
  const std::string oneFile = "source_files = APP.c APP____0.c \nobject_files = APP.obj";
  // The list breaks after every fourth name as for DOS, but continuation lines are indented by 14
  // blanks for source files and 15 for object files. With four sources the main file and three of
  // them fill the first line, leaving D.obj for the second. When the output name has a directory,
  // the resource script and the module definition repeat it, while the link file and the make file
  // use the base name.
  CheckAll({
      {"combined, one function file", win,
       {{"APP.lnk", WinLink},
        {"APPx.bat", WinCompileBatch},
        {"APP.mak",
         std::string(WinOptions) + "\n" + WinMakeHead + oneFile + WinMakeRules + WinCombinedRule},
        {"APP.bat", WatcomBat},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}}},
      {"with debugging", win.Debug(),
       {{"APP.lnk", "debug all\n" + WinLink},
        {"APPx.bat",
         "wcc386 -3s -zq -fpi87 -w1 -d2 -mf APP\n"
         "for %%a in (APP__*.c) do wcc386 -3s -s -zW -dWIN -dWATWIN -zq -fpi87 -w1 -d2 -mf %%a\n"
         "wlink @APP.LNK\n\n"
         "wbind APP -R APP.rc APP.exe\n"},
        {"APP.mak", std::string(WinOptions) + " -d2\n" + WinMakeHead + oneFile + WinMakeRules +
                        WinCombinedRule},
        {"APP.bat", WatcomBat},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}}},
      {"eight function files: 14 blanks after a continuation", win.Files(8),
       {{"APP.lnk", WinLink},
        {"APPx.bat", WinCompileBatch},
        {"APP.mak", std::string(WinOptions) + "\n" + WinMakeHead +
                        "source_files = APP.c APP____0.c APP____1.c APP____2.c  &\n"
                        "              APP____3.c APP____4.c APP____5.c APP____6.c  &\n"
                        "              APP____7.c \n"
                        "object_files = APP.obj" +
                        WinMakeRules + WinCombinedRule},
        {"APP.bat", WatcomBat},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}}},
      {"separate mode: 15 blanks in the object list",
       win.Separate({"A.LSP", "SUB\\B.LSP", "C.LSP", "D.LSP"}),
       {{"APP.lnk", WinLink + "file A.obj\nfile SUB\\B.obj\nfile C.obj\nfile D.obj\n"},
        {"APPx.bat", WinCompileBatch},
        {"APP.mak", std::string(WinOptions) + "\n" + WinMakeHead +
                        "source_files = APP.c\n"
                        "object_files = APP.obj A.obj SUB\\B.obj C.obj  &\n"
                        "               D.obj " +
                        WinMakeRules +
                        ".c.obj :\n"
                        "\t\t$(CC) -i=$(%ADSINC) -i=$(%QVRINC) $(wcc_options) $<\n"},
        {"APP.bat", WatcomBat},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}}},
      {"an output name with a directory", win.Output("work\\APP", "APP", "APP__"),
       {{"work/APP.lnk", WinLink},
        {"work/APPx.bat", WinCompileBatch},
        {"work/APP.mak",
         std::string(WinOptions) + "\n" + WinMakeHead + oneFile + WinMakeRules + WinCombinedRule},
        {"work/APP.bat", "@rem Batch file to start Watcom make utility\n"
                         "@wmake /f work\\APP.mak\n"},
        {"work/APP.rc", "; work\\APP.rc module resource script\n" + Rule +
                            "STRINGTABLE\n"
                            "BEGIN\n"
                            "   1, \"work\\APP\"\n"
                            "END\n"},
        {"work/APP.def", ModuleDefinition("work\\APP")}}},
  });
}

// ---------------------------------------------------------------------------
// MetaWare

const std::string MetaWareBatchHead =
    "@echo off\n"
    "@echo Quelda 3.2 - Copyright (c) the Quelda developers\n"
    "@echo Making APP with MetaWare High C/C++.\n"
    "echo #define PROTOTYPES 1 >>QVR.pro\n"
    "echo pragma Off(Align_members); >>QVR.pro\n"
    "echo pragma On(Prototype_conversion_warn); >>QVR.pro\n"
    "echo pragma Off(Prototype_override_warnings); >>QVR.pro\n"
    "echo pragma On(Read_only_strings); >>QVR.pro\n";

const std::string MetaWareBatchTail =
    "echo pragma On(Optimize_FP); >>QVR.pro\n"
    "hc386 @APP.mw\n"
    "del Qvr.pro >nul\n";

const std::string Dos12Batch =
    MetaWareBatchHead + "echo pragma On(Push_regsize); >>QVR.pro\n" + MetaWareBatchTail;
const std::string Dos13Batch =
    MetaWareBatchHead + "echo pragma On(Push_registers); >>QVR.pro\n" + MetaWareBatchTail;

// The warning starts with a line end and finishes with a blank and no line end. Several of them
// can therefore be joined directly, and their order in an expected text is the order in which they
// must be printed.
std::string Missing(const char* name) {
  return std::string("\n") + name + " environment variable not found; current directory assumed. ";
}
// The linker's file has its own wording, so the text shows whether a variable was missed there or
// while the response file was written.
std::string MissingInLink(const char* name) {
  return std::string("\n") + name + " environment variable not found; . assumed. ";
}

TEST_F(BuildFiles, MetaWareDos) {
  const Config dos12 = Default.For(TargetDos, CompilerMetaWare, 12);
  const Config dos13 = Default.For(TargetDos, CompilerMetaWare, 13);
  // Gives each variable a different directory, so that a mix-up between two of them would show in
  // the expected paths.
  const Config all = dos12.Env("QVRINC", "C:\\QUELDA\\INC")
                        .Env("ADSINC", "C:\\ACAD\\ADS")
                        .Env("ADSLIB", "C:\\ACAD\\LIB")
                        .Env("QVRLIB", "C:\\QUELDA\\LIB");
  const std::string fourWarnings =
      Missing("QVRINC") + Missing("ADSINC") + Missing("ADSLIB") + Missing("QVRLIB");
  // Both directories are passed with -L, but the two -l names are built from QVRLIB alone: with
  // all variables set, m30ads.lib is expected in C:\QUELDA\LIB. The Release 13 case also asks for
  // debugging, and its response file gains no option from it. In separate mode "-o APP" and the
  // sources are added near the top.
  CheckAll({
      {"Release 12, no variable set", dos12,
       {{"APP.mw", "-Hads\nAPP.c\n-O3\n-Hpro=QVR.pro\n-I.\n-I.\n-L.\n-L.\n"
                   "-l.\\m30ads.lib\n-l.\\mwqvr.lib\n-exe APP\n"},
        {"APP.bat", Dos12Batch}},
       fourWarnings},
      {"Release 12, every variable set", all,
       {{"APP.mw", "-Hads\nAPP.c\n-O3\n-Hpro=QVR.pro\n-IC:\\QUELDA\\INC\n-IC:\\ACAD\\ADS\n"
                   "-LC:\\ACAD\\LIB\n-LC:\\QUELDA\\LIB\n"
                   "-lC:\\QUELDA\\LIB\\m30ads.lib\n-lC:\\QUELDA\\LIB\\mwqvr.lib\n-exe APP\n"},
        {"APP.bat", Dos12Batch}}},
      {"Release 13, only ADSINC set: the ADS library also comes from QVRLIB",
       dos13.Env("ADSINC", "C:\\ACAD\\ADS").Debug(),
       {{"APP.mw", "-Hads\nAPP.c\n-O3\n-Hpro=QVR.pro\n-I.\n-IC:\\ACAD\\ADS\n-L.\n-L.\n"
                   "-l.\\ads.lib\n-l.\\mwqvr13.lib\n-exe APP\n"},
        {"APP.bat", Dos13Batch}},
       Missing("QVRINC") + Missing("ADSLIB") + Missing("QVRLIB")},
      {"separate mode lists the output name, the main file and the sources",
       all.Separate({"A.LSP", "SUB\\B.LSP"}),
       {{"APP.mw", "-Hads\n-o APP\nAPP.c\nA.c\nSUB\\B.c\n-O3\n-Hpro=QVR.pro\n-IC:\\QUELDA\\INC\n"
                   "-IC:\\ACAD\\ADS\n-LC:\\ACAD\\LIB\n-LC:\\QUELDA\\LIB\n"
                   "-lC:\\QUELDA\\LIB\\m30ads.lib\n-lC:\\QUELDA\\LIB\\mwqvr.lib\n-exe APP\n"},
        {"APP.bat", Dos12Batch}}},
  });
}

// Ends before the include paths, which depend on the environment. The separate mode case spells
// out the whole text because its sources belong in the middle of this one.
const std::string WinResponse =
    "-c\n-Hwin\n-DWIN\n-DHCWIN\nAPP.c\n-O3\n-f387\n-Hoff=Align_members\n";

// The argument is the value of HIGHC, or "." when it is not set. The batch copies mwsup.exe from
// there, so H:\HC gives "copy H:\HC\bin\mwsup.exe", and deletes the local copy at the end.
std::string WinMetaWareBatch(const std::string& highC) {
  return "@echo off\n"
         "echo Quelda 3.2 - Copyright (c) the Quelda developers\n"
         "echo Making APP with MetaWare High C/C++ for Windows.\n"
         "hc386 @APP.mw\n"
         "386link @APP.lnk\n"
         "rc -r APP.rc\n"
         "copy " +
         highC +
         "\\bin\\mwsup.exe\n"
         "rc -fe mwsup.exe APP.res\n"
         "mwbind mwsup.exe APP.exp APP.exe\n"
         "del APP.exp >nul\n"
         "del APP.res >nul\n"
         "del mwsup.exe >nul\n";
}

TEST_F(BuildFiles, MetaWareWindows) {
  const Config win = Default.For(TargetWindows, CompilerMetaWare);
  // Without any variable there are five warnings, two from the response file and three from the
  // linker's file. HIGHC is used in the linker's file and again in the batch file, but is reported
  // only once. Values are inserted as they are, so "L" gives L\winadshc.obj and "-libp
  // L,R,.\small".
  CheckAll({
      {"no variable set: response warnings first, then the linker's", win,
       {{"APP.mw", WinResponse + "-I.\n-I.\n"},
        {"APP.lnk", ".\\small\\initwin.obj\n"
                    "APP.obj\n"
                    ".\\winadshc.obj\n"
                    ".\\QVRHCWIN.obj\n"
                    "-twocase\n"
                    "-libp .,.,.\\small\n"
                    "-lib winadshc mwlibw mwwinqvr hc386 hc387 hcna\n"
                    "-nostub\n"
                    "-exe APP\n"},
        {"APP.bat", WinMetaWareBatch(".")},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}},
       Missing("QVRINC") + Missing("ADSINC") + MissingInLink("ADSLIB") +
           MissingInLink("QVRLIB") + MissingInLink("HIGHC")},
      {"every variable set, separate mode",
       win.Separate({"A.LSP", "SUB\\B.LSP"})
           .Env("QVRINC", "Q:\\INC")
           .Env("ADSINC", "A:\\INC")
           .Env("ADSLIB", "A:\\LIB")
           .Env("QVRLIB", "Q:\\LIB")
           .Env("HIGHC", "H:\\HC"),
       {{"APP.mw", "-c\n-Hwin\n-DWIN\n-DHCWIN\n-o APP\nAPP.c\nA.c\nSUB\\B.c\n-O3\n-f387\n"
                   "-Hoff=Align_members\n-IQ:\\INC\n-IA:\\INC\n"},
        {"APP.lnk", "H:\\HC\\small\\initwin.obj\n"
                    "APP.obj\n"
                    "A.obj\n"
                    "SUB\\B.obj\n"
                    "A:\\LIB\\winadshc.obj\n"
                    "Q:\\LIB\\QVRHCWIN.obj\n"
                    "-twocase\n"
                    "-libp A:\\LIB,Q:\\LIB,H:\\HC\\small\n"
                    "-lib winadshc mwlibw mwwinqvr hc386 hc387 hcna\n"
                    "-nostub\n"
                    "-exe APP\n"},
        {"APP.bat", WinMetaWareBatch("H:\\HC")},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}}},
      {"only HIGHC missing", win.Env("QVRINC", "Q").Env("ADSINC", "A").Env("ADSLIB", "L")
                                 .Env("QVRLIB", "R"),
       {{"APP.mw", WinResponse + "-IQ\n-IA\n"},
        {"APP.lnk", ".\\small\\initwin.obj\n"
                    "APP.obj\n"
                    "L\\winadshc.obj\n"
                    "R\\QVRHCWIN.obj\n"
                    "-twocase\n"
                    "-libp L,R,.\\small\n"
                    "-lib winadshc mwlibw mwwinqvr hc386 hc387 hcna\n"
                    "-nostub\n"
                    "-exe APP\n"},
        {"APP.bat", WinMetaWareBatch(".")},
        {"APP.rc", ResourceScript},
        {"APP.def", ModuleDefinition("APP")}},
       MissingInLink("HIGHC")},
  });
}

// ---------------------------------------------------------------------------
// Visual C++

std::string VisualCWinMake(const std::string& compileLine, const std::string& linkLine,
                           const std::string& sourceObjects, const std::string& sourceRules) {
  // The first two arguments complete lines that end in a backslash, so they must bring their own
  // line end. The object entries each end in a backslash too, as the list goes on after them; in
  // combined mode they and the rules are empty. The text between the "<<" marks is an inline file
  // that the make utility hands to the linker, which keeps a long object list off the command
  // line.
  return "# Quelda generated make file\n"
         "\n"
         "CC=cl.exe\n"
         "LINK32=link.exe\n"
         "\n"
         "CFLAGS=/nologo /Zp1 /W3 /GX /YX /O2 /Ob2 /I $(ADSINC) \\\n" +
         compileLine +
         "\n"
         "LFLAGS=user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib\\\n"
         " shell32.lib /NOLOGO /SUBSYSTEM:windows \\\n" +
         linkLine +
         "LINK32_OBJS= $(QVROBJ)\\\n"
         "\tAPP.OBJ \\\n" +
         sourceObjects +
         "\t$(ADSLIB)\\winads.lib \\\n"
         "\t$(QVRLIB)\\QVR13W.LIB \\\n"
         "\t$(QVRLIB)\\QVRVCWIN.OBJ\n"
         "\n"
         "APP.exe : $(LINK32_OBJS)\n"
         "\t$(LINK32) @<<\n"
         "\t$(LFLAGS) $(LINK32_OBJS)\n"
         "<<\n"
         "\n"
         "APP.OBJ : APP.C APP.H\n" +
         sourceRules + "#End of Quelda generated file\n";
}

// With debugging, /DNDEBUG gives way to /Zi, /DDEBUG and the name of the program database, so that
// case passes its own line.
const char* const NoDebugCompile = " /I $(QVRINC) /DNDEBUG /DWIN32 /DWIN=1 /DADS=1 /D_X86=1\n";
const char* const NoDebugLink = " /MACHINE:I386 /OUT:\"APP.exe\"\n";

// Takes no option lines, unlike the function above, because the ARX make file is the same with and
// without debugging. Here the support libraries come before the program's own objects, and
// winads.lib closes the list.
std::string ArxMake(const std::string& sourceObjects, const std::string& sourceRules) {
  return "# Quelda generated make file\n"
         "\n"
         "CC=cl.exe\n"
         "LINK32=link.exe\n"
         "\n"
         "CFLAGS=/nologo /MT /W3 /GX /YX /O2 /Ob2 \\\n"
         "\t/I $(ADSRXINC) /I $(ADSINC) /I $(QVRINC) \\\n"
         "\t/DNDEBUG /DWIN32 /DWIN=1 /DRADPACK /DACRXAPP=1 /D_X86=1 /c\n"
         "\n"
         "LFLAGS=user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib\\\n"
         " shell32.lib /NOLOGO /BASE:0x1c000000 /ENTRY:\"DllEntryPoint@12\" /DLL "
         "/SUBSYSTEM:windows \\\n"
         " /MACHINE:I386 /DEF:\".\\APP.def\" /OUT:\"APP.arx\"\n"
         "LINK32_OBJS= \\\n"
         "\t$(ADSRXLIB)\\RXAPI.LIB \\\n"
         "\t$(QVRLIB)\\QVRVCARX.LIB \\\n"
         "\t$(QVRLIB)\\QVRVCARX.OBJ \\\n"
         "\t$(ADSRXLIB)\\ACAD.LIB \\\n"
         "\tAPP.OBJ \\\n" +
         sourceObjects +
         "\t$(ADSLIB)\\winads.lib\n"
         "\n"
         "APP.exe : $(LINK32_OBJS)\n"
         "\t$(LINK32) @<<\n"
         "\t$(LFLAGS) $(LINK32_OBJS)\n"
         "<<\n"
         "\n"
         "APP.OBJ : APP.C APP.H\n" +
         sourceRules + "#End of Quelda generated file\n";
}

// Receives the output name exactly as it was set, so a slash in work/APP stays a slash in the
// LIBRARY line.
std::string ArxDefinition(const std::string& path) {
  return "LIBRARY\t\t" + path +
         "\n"
         "DESCRIPTION\t'Quelda ARX application'\n"
         "\n"
         "EXPORTS\n"
         "\t\tacrxEntryPoint\n"
         "\t\t_SetacrxPtp\n"
         "\t\tacrxGetApiVersion\n";
}

TEST_F(BuildFiles, VisualC) {
  const Config vc = Default.For(TargetWindows, CompilerVisualC, 13);
  // The first case asks for three function files, yet the make file names none of them and depends
  // on APP.C and APP.H alone. ADS runs write the make file only, and ARX runs add a definition
  // file. In separate mode each source appears twice, as an object in the list and as a rule such
  // as "A.OBJ :A.C".
  CheckAll({
      {"ADS, combined", vc.Files(3), {{"APP.mak", VisualCWinMake(NoDebugCompile, NoDebugLink, "", "")}}},
      {"ADS with debugging: the same program database twice", vc.Debug(),
       {{"APP.mak",
         VisualCWinMake(" /I $(QVRINC) /Zi /DDEBUG /FdAPP.pdb /DWIN32 /DWIN=1 /DADS=1 /D_X86=1\n",
                        " /MACHINE:I386 /DEBUG /PDB:APP.pdb /OUT:\"APP.exe\"\n", "", "")}}},
      {"ADS, separate mode", vc.Separate({"A.LSP", "SUB\\B.LSP"}),
       {{"APP.mak", VisualCWinMake(NoDebugCompile, NoDebugLink, "\tA.OBJ\\\n\tSUB\\B.OBJ\\\n",
                                   "A.OBJ :A.C\nSUB\\B.OBJ :SUB\\B.C\n")}}},
      {"ARX, combined, debugging makes no difference", vc.Arx().Debug(),
       {{"APP.mak", ArxMake("", "")}, {"APP.def", ArxDefinition("APP")}}},
      {"ARX, separate mode", vc.Arx().Separate({"A.LSP", "SUB\\B.LSP"}),
       {{"APP.mak", ArxMake("\tA.OBJ\\\n\tSUB\\B.OBJ\\\n", "A.OBJ :A.C\nSUB\\B.OBJ :SUB\\B.C\n")},
        {"APP.def", ArxDefinition("APP")}}},
      {"ARX: the module keeps the directory of the output name",
       vc.Arx().Output("work/APP", "APP", "APP__"),
       {{"work/APP.mak", ArxMake("", "")}, {"work/APP.def", ArxDefinition("work/APP")}}},
  });
}

// ---------------------------------------------------------------------------
// Unix cc

std::string UnixMake(const std::string& options, const std::string& sourceObjects,
                     const std::string& suffixRule, const std::string& b = "APP") {
  // The debugging argument needs its own leading blank, as in " -d2", because it is joined
  // straight to the option before it. The name in b is the base name in its original case, and the
  // suffix rule is empty in combined mode.
  return "wcc_options=-3s -zq -fpi87 -w1 -mf" + options +
         "\n"
         "wlink_options=\n"
         "CC=cc\n"
         "LINK=cc\n"
         "\n"
         "CFLAGS=-I$(QVRINC)\n"
         "LFLAGS=-lm -o " + b + "\n"
         "LINK_OBJS= \\\n"
         "\t" + b + ".o \\\n" +
         sourceObjects +
         "\t$(QVRLIB)/ads.a \\\n"
         "\t$(QVRLIB)/qvr.a\n"
         "\n" +
         b + ".exe : $(LINK_OBJS)\n"
         "\t$(LINK) $(LFLAGS) $(LINK_OBJS)\n"
         "\n" +
         b + ".o : " + b + ".c " + b + ".h\n" +
         suffixRule;
}

TEST_F(BuildFiles, UnixMakeFile) {
  const Config unix = Default.For(TargetUnix, CompilerCc);
  // The whole output path is lowered, directory included: WORK\MyApp is written as work/myapp.mak
  // and leaves work\myapp in the global, with its backslash kept, while the text inside still says
  // MyApp. The empty string before the last value stands for the error stream. The number of
  // function files does not show in this make file.
  CheckAll({
      {"combined: the file name is lowered, the names inside are not", unix.Files(5),
       {{"app.mak", UnixMake("", "", "")}}, "", "app"},
      {"Windows target with cc writes the same file", Default.For(TargetWindows, CompilerCc),
       {{"app.mak", UnixMake("", "", "")}}, "", "app"},
      {"debugging", unix.Debug(), {{"app.mak", UnixMake(" -d2", "", "")}}, "", "app"},
      {"separate mode", unix.Separate({"A.LSP", "SUB\\B.LSP"}),
       {{"app.mak",
         UnixMake("", "\tA.o\\\n\tSUB\\B.o\\\n", ".c.o:\n\t$(CC) -c -I$(QVRINC) $<\n")}},
       "", "app"},
      {"directory written with a backslash", unix.Output("WORK\\MyApp", "MyApp", "MyApp"),
       {{"work/myapp.mak", UnixMake("", "", "", "MyApp")}}, "", "work\\myapp"},
      {"directory written with a slash", unix.Output("work/app", "app", "app__"),
       {{"work/app.mak", UnixMake("", "", "", "app")}}, "", "work/app"},
  });
}

// ---------------------------------------------------------------------------
// Selection

TEST_F(BuildFiles, PairsWithoutWriterWriteNothing) {
  // The empty file lists make Check fail if anything at all is written. It also expects no message
  // and no failed run, so an unsupported pair is passed over in silence.
  CheckAll({
      {"DOS with cc", Default.For(TargetDos, CompilerCc), {}},
      {"DOS with cc, Release 13", Default.For(TargetDos, CompilerCc, 13), {}},
      {"Unix with Watcom", Default.For(TargetUnix, CompilerWatcom), {}},
      {"Unix with MetaWare", Default.For(TargetUnix, CompilerMetaWare, 13), {}},
  });
}

TEST_F(BuildFiles, ReleaseIsIgnoredForWindowsAndArxOnlyForVisualC) {
  // /ARX selects nothing for the other compilers.
  Config s = Default.For(TargetWindows, CompilerWatcom, 13).Arx();
  // The expected texts are those of the combined Windows case for Release 12, down to the last
  // byte.
  Check({"Watcom Windows, Release 13 and /ARX", s,
         {{"APP.lnk", WinLink},
          {"APPx.bat", WinCompileBatch},
          {"APP.mak", std::string(WinOptions) + "\n" + WinMakeHead +
                          "source_files = APP.c APP____0.c \nobject_files = APP.obj" +
                          WinMakeRules + WinCombinedRule},
          {"APP.bat", WatcomBat},
          {"APP.rc", ResourceScript},
          {"APP.def", ModuleDefinition("APP")}}});
  // The release does count for this pair: ads.lib and mwqvr13.lib are the Release 13 names, and no
  // definition file appears.
  Check({"MetaWare DOS with /ARX", Default.For(TargetDos, CompilerMetaWare, 13).Arx(),
         {{"APP.mw", "-Hads\nAPP.c\n-O3\n-Hpro=QVR.pro\n-I.\n-I.\n-L.\n-L.\n"
                     "-l.\\ads.lib\n-l.\\mwqvr13.lib\n-exe APP\n"},
          {"APP.bat", Dos13Batch}},
         Missing("QVRINC") + Missing("ADSINC") + Missing("ADSLIB") + Missing("QVRLIB")});
}

TEST_F(BuildFiles, FileThatCannotBeCreatedFailsTheRunButNotTheOthers) {
  // Check cannot be used here, since it expects a run without failure and a readable file for
  // every name, so the globals are set by hand.
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  // A directory in the place of the make file.
  std::filesystem::create_directories("APP.mak");
  CompilerSettings = Default.For(TargetDos, CompilerWatcom).settings;
  DebugFileCount = -1;
  FunctionFileCount = 0;
  OutputPath = OutputBaseName = "APP";
  FunctionFilePrefix = "APP__";
  RunFailed = false;
  testing::internal::CaptureStderr();
  WriteBuildFiles();
  // The end of the message is the host's own wording for opening a directory as a file to write.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nCannot create file APP.mak: Is a directory\n");
  EXPECT_TRUE(RunFailed);
  // The other two files must be complete, which shows that one failure does not stop the writer.
  EXPECT_EQ(ReadBytes("APP.lnk"), DosText(Dos12Link));
  EXPECT_EQ(ReadBytes("APP.bat"), DosText(WatcomBat));
  EXPECT_EQ(OutputPath, "APP");
  // The flag is a global, so it is put back for whatever runs next in this process.
  RunFailed = false;
}

// A name without a full stop comes back whole, and one that begins with its only full stop becomes
// empty. Directory separators play no part, so a directory with a full stop can lose its tail
// together with the file name.
TEST(StripExtension, CutsBeforeTheLastFullStopOfTheWholeName) {
  struct {
    const char* name;
    const char* stripped;
  } cases[] = {
      {"C:\\SRC\\DRAW.LSP", "C:\\SRC\\DRAW"},
      {"A.B.LSP", "A.B"},
      {"NOEXT", "NOEXT"},
      {"DIR.X\\NAME", "DIR"},  // the last full stop, even in a directory
      {".LSP", ""},
      {"", ""},
  };
  for (auto& c : cases) EXPECT_EQ(StripExtension(c.name), c.stripped) << c.name;
}

} // namespace
