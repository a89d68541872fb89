// Switches, source names and start-up, in-process, for the settings that
// show no output of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "common/diagnostics.h"
#include "driver/switches.h"
#include "output/functionfiles.h"
#include "output/module.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

namespace {

class Switches : public testing::Test {
 protected:
  void SetUp() override {
    ResetCompilerState();
    OutputPath.clear();
    unsetenv("QUELDA");
    dir_ = MakeScratchDir();
    ASSERT_FALSE(dir_.empty());
    ASSERT_EQ(getcwd(cwd_, sizeof cwd_), cwd_);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    for (const char* name : {"foo.lsp", "Bar.LSP", "baz.lsp", "x.y"}) WriteBytes(name, "; empty\n");
  }
  void TearDown() override {
    for (FILE** f : {&Transcript, &HeaderFile})
      if (*f) {
        std::fclose(*f);
        *f = nullptr;
      }
    ASSERT_EQ(chdir(cwd_), 0);
    RemoveTree(dir_);
  }
  // Runs ParseSwitches on text; returns what it printed on both streams.
  bool Parse(const std::string& text, std::string* out, std::string* err = nullptr) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool r = ParseSwitches(text);
    std::fflush(nullptr);
    *out = testing::internal::GetCapturedStdout();
    std::string e = testing::internal::GetCapturedStderr();
    if (err) *err = e;
    return r;
  }
  bool Initialise(std::vector<std::string> args, std::string* out, FILE** mainFile) {
    args.insert(args.begin(), "qvr");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    bool stop = ::Initialise(static_cast<int>(args.size()), argv.data(), mainFile);
    std::fflush(nullptr);
    *out = testing::internal::GetCapturedStdout();
    return stop;
  }
  std::string dir_;
  char cwd_[4096];
};

bool SameSettings(const Settings& a, const Settings& b) {
  return a.release == b.release && a.target == b.target && a.compiler == b.compiler &&
         a.arx == b.arx && a.comments == b.comments && a.combined == b.combined &&
         a.debugAll == b.debugAll && a.inlineCalls == b.inlineCalls &&
         a.measurePerformance == b.measurePerformance &&
         a.registerFunctions == b.registerFunctions &&
         a.lispCompilerSupport == b.lispCompilerSupport && a.syncMode == b.syncMode &&
         a.globalSymbolsFile == b.globalSymbolsFile && a.hashSize == b.hashSize &&
         a.answerYes == b.answerYes && a.answerNo == b.answerNo;
}

TEST_F(Switches, EachSwitchSetsItsSetting) {
  struct Case {
    const char* text;
    bool result;
    const char* printed;
    std::function<void(Settings&)> expect; // applied to the defaults
  } cases[] = {
      {"/12", true, "", [](Settings&) {}},
      {"/13", true, "", [](Settings& s) { s.release = 13; }},
      {"-13xyz", true, "", [](Settings& s) { s.release = 13; }},
      {"/14", false, "\nUnsupported ACAD version (14). ", [](Settings&) {}},
      {"/1", false, "\nUnsupported ACAD version (1). ", [](Settings&) {}},
      {"/ARX", true, "", [](Settings& s) { s.arx = true; }},
      {"-arx", true, "", [](Settings& s) { s.arx = true; }},
      {"/Axyz /ARXX", true, "", [](Settings&) {}},
      {"/b", true, "", [](Settings& s) { s.comments = false; }},
      {"/b /b-", true, "", [](Settings&) {}},
      {"/cwatcom", true, "", [](Settings&) {}},
      {"/cMW", true, "", [](Settings& s) { s.compiler = CompilerMetaWare; }},
      {"/cvc", true, "", [](Settings& s) { s.compiler = CompilerVisualC; }},
      {"/CCC", true, "", [](Settings& s) { s.compiler = CompilerCc; }},
      {"/cmw /cmetaware", true, "\nUnsupported compiler (met). ",
       [](Settings& s) { s.compiler = CompilerMetaWare; }},
      {"/c", true, "\nUnsupported compiler (). ", [](Settings&) {}},
      {"/d", true, "", [](Settings& s) { s.debugAll = true; }},
      {"/d /d-", true, "", [](Settings&) {}},
      {"/e", true, "", [](Settings& s) { s.combined = false; }},
      {"/e /e-", true, "", [](Settings&) {}},
      {"/fanything", true, "", [](Settings& s) { s.inlineCalls = true; }},
      {"/h4074", true, "", [](Settings& s) { s.hashSize = 4075; }}, // 42 * 97
      {"/h2001", true, "", [](Settings&) {}},
      {"/h", true, "", [](Settings&) {}},
      {"/h3001", true, "", [](Settings&) {}},
      {"/h123456", true, "", [](Settings& s) { s.hashSize = 12345; }},
      {"/h5000x9", true, "", [](Settings& s) { s.hashSize = 5000; }},
      {"/h970000", true, "", [](Settings& s) { s.hashSize = 97001; }}, // 97000 = 1000 * 97
      {"/l1syms.txt", true, "", [](Settings& s) { s.syncMode = 1; s.globalSymbolsFile = "syms.txt"; }},
      {"/l1syms.txt /l1", true, "", [](Settings& s) { s.syncMode = 1; s.globalSymbolsFile = "syms.txt"; }},
      {"/l1syms.txt /l2", true, "", [](Settings& s) { s.syncMode = 2; }},
      {"/l1syms.txt /l", true, "", [](Settings&) {}},
      {"/l2 /l0", true, "", [](Settings&) {}},
      {"/l2 /l7", true, "", [](Settings&) {}},
      {"/n", true, "", [](Settings& s) { s.answerNo = true; }},
      {"/n /y", true, "", [](Settings& s) { s.answerYes = true; }},
      {"/y /N", true, "", [](Settings& s) { s.answerNo = true; }},
      {"/p", true, "", [](Settings& s) { s.measurePerformance = true; }},
      {"/r", true, "", [](Settings& s) { s.registerFunctions = true; }},
      {"/r /r-", true, "", [](Settings&) {}},
      {"/twindows", true, "", [](Settings& s) { s.target = TargetWindows; }},
      {"/tUNIX", true, "", [](Settings& s) { s.target = TargetUnix; }},
      {"/twin /tdos", true, "", [](Settings&) {}},
      {"/twin /tmac", true, "\nUnsupported target platform (mac). ",
       [](Settings& s) { s.target = TargetWindows; }},
      {"/x", true, "", [](Settings& s) { s.lispCompilerSupport = true; }},
      {"/x /x-", true, "", [](Settings&) {}},
      {"/q", false, "\nInvalid option (/q). ", [](Settings&) {}},
      {"-", false, "\nInvalid option (-). ", [](Settings&) {}},
      {"/5", false, "\nInvalid option (/5). ", [](Settings&) {}},
      // Every token is treated, even after a failure.
      {"/q\t/13\n/cvc", false, "\nInvalid option (/q). ",
       [](Settings& s) { s.release = 13; s.compiler = CompilerVisualC; }},
      {"", true, "", [](Settings&) {}},
  };
  for (const Case& c : cases) {
    CompilerSettings = Settings();
    Settings expected;
    c.expect(expected);
    std::string out;
    EXPECT_EQ(Parse(c.text, &out), c.result) << c.text;
    EXPECT_EQ(out, c.printed) << c.text;
    EXPECT_TRUE(SameSettings(CompilerSettings, expected)) << c.text;
  }
  EXPECT_TRUE(OutputPath.empty());
  EXPECT_TRUE(SourceList.empty());
}

TEST_F(Switches, SourceNamesGetTheirExtensionAndTheFirstGivesTheOutputName) {
  std::string out, err;
  EXPECT_TRUE(Parse("foo.lsp bar x.y foo", &out, &err));
  EXPECT_EQ(out + err, "");
  ASSERT_EQ(SourceList.size(), 4u);
  EXPECT_EQ(SourceList[0].name, "foo.lsp");
  EXPECT_EQ(SourceList[1].name, "bar.LSP"); // opened as Bar.LSP
  EXPECT_EQ(SourceList[2].name, "x.y");
  EXPECT_EQ(SourceList[3].name, "foo.LSP"); // the same file twice
  for (const SourceNode& s : SourceList) EXPECT_EQ(s.debugIndex, -1);
  EXPECT_EQ(OutputPath, "foo");
}

TEST_F(Switches, AMissingSourceFailsAndLaterSourcesAreNotOpened) {
  std::string out, err;
  EXPECT_FALSE(Parse("nothere foo missing2", &out, &err));
  EXPECT_EQ(err, "\nError opening file nothere as nothere.LSP");
  EXPECT_EQ(out, "");
  EXPECT_TRUE(SourceList.empty());
  EXPECT_EQ(OutputPath, "nothere");
}

TEST_F(Switches, FullStopsCountInTheLastPathComponentOnly) {
  WriteBytes("sub.d/app.lsp", "; x\n");
  std::string out, err;
  EXPECT_TRUE(Parse("sub.d/app", &out, &err)) << err;
  ASSERT_EQ(SourceList.size(), 1u);
  EXPECT_EQ(SourceList[0].name, "sub.d/app.LSP");
  EXPECT_EQ(OutputPath, "sub.d/app");
}

TEST_F(Switches, DebugNamesAreNumberedInOrder) {
  std::string out, err;
  EXPECT_TRUE(Parse("/dfoo.lsp /dbar baz", &out, &err)) << err;
  ASSERT_EQ(SourceList.size(), 3u);
  EXPECT_EQ(SourceList[0].debugIndex, 0);
  EXPECT_EQ(SourceList[1].debugIndex, 1);
  EXPECT_EQ(SourceList[2].debugIndex, -1);
  EXPECT_EQ(DebugFileCount, 1);
  EXPECT_EQ(OutputPath, "foo.lsp"); // /dname gives the name as written; start-up cuts it

  // A failing /dname still counts, and later sources are not opened.
  SourceList.clear();
  DebugFileCount = -1;
  EXPECT_FALSE(Parse("/dnothere /dfoo", &out, &err));
  EXPECT_EQ(err, "\nError opening file nothere as nothere.LSP");
  EXPECT_TRUE(SourceList.empty());
  EXPECT_EQ(DebugFileCount, 1);
}

TEST_F(Switches, DebugAllRenumbersEverySourceAtStartUp) {
  std::string out;
  FILE* mainFile = nullptr;
  EXPECT_FALSE(Initialise({"/dfoo", "/dbar", "/d", "baz"}, &out, &mainFile)) << out;
  ASSERT_EQ(SourceList.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SourceList[i].debugIndex, i);
  EXPECT_EQ(DebugFileCount, 2);
  ASSERT_NE(mainFile, nullptr);
  std::fclose(mainFile);
}

TEST_F(Switches, StartUpCutsTheOutputNameAndEntersTheConstants) {
  std::string out;
  FILE* mainFile = nullptr;
  EXPECT_FALSE(Initialise({"/h4074", "/oout.x", "foo"}, &out, &mainFile)) << out;
  EXPECT_EQ(OutputPath, "out");
  EXPECT_EQ(CompilerSettings.hashSize, 4075);
  EXPECT_EQ(SymbolTable.size(), 4075u);
  ASSERT_NE(mainFile, nullptr);
  std::fclose(mainFile);
  for (const char* f : {"out.LOG", "out.c", "out.h"}) EXPECT_TRUE(FileExists(f)) << f;
  for (const char* name : {"t", "nil", "pi"})
    EXPECT_TRUE(LookupName(&ModuleGlobals, name, name, false, 0)) << name;
}

} // namespace
