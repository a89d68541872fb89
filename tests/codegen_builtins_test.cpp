// The built-in table, its lookups and runtime names, and the report of
// functions that were called but never defined.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "codegen/builtins.h"
#include "codegen/userfunctions.h"
#include "common/settings.h"
#include "reader/mangle.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

static std::string Folded(const char* s) {
  std::string f(s);
  for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return f;
}

// The identifier as the reader delivers it: first letter made a capital.
static std::string AsInterned(const char* s) {
  std::string id(s);
  if (id[0] >= 'a' && id[0] <= 'z') id[0] = static_cast<char>(id[0] - 32);
  return id;
}

class CodegenBuiltins : public ::testing::Test {
 protected:
  void SetUp() override { ResetCompilerState(); }
  void TearDown() override { ResetCompilerState(); }
};

// Identifiers must differ even ignoring case: the lookup folds the first
// letter, and the reader's spellings of two rows must never meet.
TEST_F(CodegenBuiltins, DistinctIdentifiersAndTheReleaseThirteenRows) {
  std::set<std::string> folded;
  std::set<std::string> release13;
  for (int id = 0; id < BuiltinIdCount; ++id) {
    const BuiltinRecord& row = BuiltinTable[id];
    const std::string& identifier = BuiltinIdentifier(id);
    EXPECT_LE(identifier.size(), 16u) << identifier;
    EXPECT_TRUE(row.firstRelease == 12 || row.firstRelease == 13) << identifier;
    if (!identifier.empty()) {
      EXPECT_TRUE(folded.insert(Folded(identifier.c_str())).second) << identifier;
    }
    if (row.firstRelease == 13) release13.insert(identifier);
  }
  EXPECT_EQ(BuiltinIdentifier(BI_UserFunction), "");
  EXPECT_EQ(BuiltinIdentifier(BI_AtomsFamily), "atomsDSHfamily");
  EXPECT_EQ(BuiltinIdentifier(BI_OnePlus), "ONEPLU");
  const std::set<std::string> expected = {
      "arx",     "arxload", "arxunload", "dictnext",   "dictsearch", "getcfg",
      "getcname", "help",   "namedobjdict", "setcfg",  "setfunhelp", "setview",
      "snvalid", "ssgetfirst", "ssnamex", "sssetfirst", "tblobjname"};
  EXPECT_EQ(release13, expected);
}

// Every row but the stand-ins, under the table's spelling and the reader's.
TEST_F(CodegenBuiltins, EveryRowIsFoundUnderItsReaderSpelling) {
  CompilerSettings.release = 13;
  CompilerSettings.lispCompilerSupport = true;
  for (int id = 0; id < BuiltinIdCount; ++id) {
    const std::string& identifier = BuiltinIdentifier(id);
    if (identifier.empty()) continue;
    EXPECT_EQ(LookupBuiltinName(identifier), id) << identifier;
    EXPECT_EQ(LookupBuiltinName(AsInterned(identifier.c_str())), id) << identifier;
  }
}

TEST_F(CodegenBuiltins, LookupByIdentifier) {
  struct Case {
    const char* identifier;
    int release;
    bool x;
    int id;
  } cases[] = {
      {"Abs", 12, false, 0},            // first row
      {"Zerop", 12, false, 243},        // last row
      {"Aaa", 12, false, 98},           // before the first row
      {"Zzz", 12, false, 98},           // after the last row
      {"", 12, false, 98},
      {"car", 12, false, 42},           // only the first character is folded
      {"Car", 12, false, 42},
      {"CAR", 12, false, 98},
      {"DSH", 12, false, 70},           // -
      {"Dsh", 12, false, 98},           // a user function named dsh
      {"ONEPLU", 12, false, 126},       // 1+
      {"Oneplu", 12, false, 98},        // a user function named oneplu
      {"AtomsDSHfamily", 12, false, 24},
      {"QvrCOLCOLinline", 12, false, 128},
      {"Client_data_tile", 12, false, 59},
      {"Client_data_tileX", 12, false, 98}, // longer than any row
      {"Getcfg", 12, false, 98},        // release 13 only
      {"Getcfg", 13, false, 103},
      {"Sssetfirst", 12, false, 98},
      {"Sssetfirst", 13, false, 207},
      {"Special", 12, false, 98},       // plain user functions without /x
      {"Function", 12, false, 98},
      {"Special", 12, true, 197},
      {"special", 12, true, 197},
      {"SPECIAL", 12, true, 98},
      {"Function", 12, true, 176},
      {"Quote", 12, true, 176},
  };
  for (const Case& c : cases) {
    CompilerSettings.release = c.release;
    CompilerSettings.lispCompilerSupport = c.x;
    EXPECT_EQ(LookupBuiltinName(c.identifier), c.id)
        << c.identifier << " /" << c.release << (c.x ? " /x" : "");
  }
}

TEST_F(CodegenBuiltins, SubrClassification) {
  EXPECT_TRUE(IsSubrName("Car"));
  EXPECT_TRUE(IsSubrName("PLU"));
  EXPECT_FALSE(IsSubrName("Foo"));
  EXPECT_FALSE(IsSubrName("Getcfg")); // /12
  CompilerSettings.release = 13;
  EXPECT_TRUE(IsSubrName("Getcfg"));

  EXPECT_TRUE(IsExtSubrName("AcadDSHcolordlg"));
  EXPECT_TRUE(IsExtSubrName("acadDSHhelpdlg"));
  EXPECT_TRUE(IsExtSubrName("AcadDSHstrlsort"));
  EXPECT_FALSE(IsExtSubrName("AcadDSHStrlsort"));
  EXPECT_FALSE(IsExtSubrName("Acad_strlsort")); // the built-in, spelled with _
  EXPECT_TRUE(IsSubrName("Acad_strlsort"));
  EXPECT_FALSE(IsSubrName("AcadDSHstrlsort"));
}

// The runtime's side of the built-ins, as the library and the installed
// headers (every runtime/qvr*.h) spell them.
struct RuntimeSide {
  struct Row {
    std::string cName, lispName, fn;
    bool ownEntry; // BUILTIN_OWN: an entry point written by hand
  };
  std::vector<Row> builtins;              // runtime/builtins.def
  std::vector<std::string> libraryNames;  // vl.def and vlax.def: the runtime's own
  std::set<std::string> prototypes, entries, macros;
};

static std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

static RuntimeSide ReadRuntimeSide() {
  RuntimeSide r;
  const std::string dir = std::string(QVR_SOURCE_DIR) + "/runtime/";
  const std::regex row(R"re(^BUILTIN(_OWN)?\(LSP_(\w+), "([^"]*)", (\w+)\))re");
  std::smatch m;
  for (const std::string& line : Lines(ReadBytes(dir + "builtins.def")))
    if (std::regex_search(line, m, row)) r.builtins.push_back({m[2], m[3], m[4], m[1].matched});
  const std::regex library(R"re(^LIBRARY\("([^"]*)", \w+\))re");
  for (const char* file : {"vl.def", "vlax.def"})
    for (const std::string& line : Lines(ReadBytes(dir + file)))
      if (std::regex_search(line, m, library)) r.libraryNames.push_back(m[1]);

  const std::regex prototype(R"re(^SymExp LSP_(\w+) \()re");
  const std::regex macro(R"re(^#define LSP_(\w+)\()re");
  const std::regex entryList(R"re(extern QvrBuiltin([^;]*);)re");
  const std::regex entry(R"re(\bFn_(\w+))re");
  int headers = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    const std::string name = f.path().filename().string();
    if (name.compare(0, 3, "qvr") != 0 || f.path().extension() != ".h") continue;
    ++headers;
    const std::string text = ReadBytes(f.path().string());
    for (const std::string& line : Lines(text)) {
      if (std::regex_search(line, m, prototype)) r.prototypes.insert(m[1]);
      if (std::regex_search(line, m, macro)) r.macros.insert(m[1]);
    }
    for (std::sregex_iterator i(text.begin(), text.end(), entryList), end; i != end; ++i) {
      const std::string list = (*i)[1];
      for (std::sregex_iterator j(list.begin(), list.end(), entry); j != end; ++j)
        r.entries.insert((*j)[1]);
    }
  }
  EXPECT_GT(headers, 0) << dir;
  return r;
}

// A built-in is listed in the runtime's table, three times in its headers
// and in the compiler's table: every list must name every row, or a program
// fails to compile or to link, or calls a built-in as a user function.
TEST_F(CodegenBuiltins, RuntimeAndCompilerListsAgree) {
  const RuntimeSide runtime = ReadRuntimeSide();
  ASSERT_FALSE(runtime.builtins.empty());
  std::map<std::string, int> compilerRows; // rows with a runtime function
  for (int id = 0; id < BuiltinIdCount; ++id)
    if (!BuiltinCName(id).empty()) compilerRows[BuiltinTable[id].cName] = id;

  std::set<std::string> seen;
  for (const RuntimeSide::Row& row : runtime.builtins) {
    seen.insert(row.cName);
    const auto it = compilerRows.find(row.cName);
    if (it == compilerRows.end()) {
      ADD_FAILURE() << "LSP_" << row.cName << " has no row in codegen/builtins.def";
    } else {
      EXPECT_STREQ(BuiltinTable[it->second].lispName, row.lispName.c_str()) << row.cName;
      EXPECT_EQ(BuiltinCName(it->second), "LSP_" + row.cName);
    }
    EXPECT_EQ(runtime.prototypes.count(row.cName), 1u) << "no prototype of LSP_" << row.cName;
    if (row.ownEntry) continue; // no Fn_ entry or macro of the common shape
    EXPECT_EQ(runtime.entries.count(row.fn.substr(3)), 1u) << "no entry " << row.fn;
    EXPECT_EQ(runtime.macros.count(row.cName), 1u) << "no macro LSP_" << row.cName;
  }
  for (const auto& c : compilerRows)
    EXPECT_EQ(seen.count(c.first), 1u) << "LSP_" << c.first << " is not in runtime/builtins.def";

  // The runtime's own functions are called by name: the compiler must not
  // take one for a built-in of its table, whose LSP_ function it lacks.
  EXPECT_FALSE(runtime.libraryNames.empty());
  CompilerSettings.release = 13;
  CompilerSettings.lispCompilerSupport = true;
  for (const std::string& name : runtime.libraryNames)
    EXPECT_EQ(LookupBuiltinName(AsInterned(MangleName(name).c_str())), BI_UserFunction) << name;

  // The stand-ins have no runtime function.
  EXPECT_EQ(BuiltinCName(BI_UserFunction), "");
  EXPECT_EQ(BuiltinCName(BI_Special), "");
}

// Called-but-undefined functions, printed once at the end of the run.
class CodegenExternals : public ::testing::Test {
 protected:
  void SetUp() override {
    int count = 0;
    ::testing::internal::CaptureStdout();
    ReportExternals(&count); // drop what earlier tests left in the tree
    ::testing::internal::GetCapturedStdout();
  }
  std::string Report(int* count, int* reported) {
    ::testing::internal::CaptureStdout();
    *reported = ReportExternals(count);
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(CodegenExternals, AlphabeticalWithoutRegardToCase) {
  NoteFunctionName("zeta", 0);
  NoteFunctionName("Alpha", 0);
  NoteFunctionName("mid", 0);
  NoteFunctionName("MID", 1); // defined after being called
  NoteFunctionName("beta", 1);
  NoteFunctionName("BETA", 0); // called after being defined
  NoteFunctionName("Zeta", 0); // the first spelling stays
  NoteFunctionName("_under", 0);
  NoteFunctionName("c:cmd", 0);
  int count = 0, reported = 0;
  EXPECT_EQ(Report(&count, &reported),
            "\nThe following function(s) are considered external:\n_under\nAlpha\nc:cmd\nzeta");
  EXPECT_EQ(reported, 4);
  EXPECT_EQ(count, 1);
  // The tree is released: nothing is left to report.
  count = 0;
  EXPECT_EQ(Report(&count, &reported), "");
  EXPECT_EQ(reported, 0);
}

TEST_F(CodegenExternals, SilentWhenEveryCalledFunctionIsDefined) {
  NoteFunctionName("foo", 0);
  NoteFunctionName("Foo", 1);
  NoteFunctionName("bar", 1);
  NoteFunctionName("BAR", 0);
  int count = 0, reported = 0;
  EXPECT_EQ(Report(&count, &reported), "");
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(count, 0);
}

TEST_F(CodegenExternals, ManyNamesStayOrdered) {
  // Names noted in ascending order would make a plain search tree a list.
  for (int i = 0; i < 60000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%05d", i);
    NoteFunctionName(name, i % 2);
  }
  int count = 0, reported = 0;
  std::string out = Report(&count, &reported);
  EXPECT_EQ(reported, 30000);
  const std::string head =
      "\nThe following function(s) are considered external:\nf00000\nf00002\nf00004";
  EXPECT_EQ(out.substr(0, head.size()), head);
  EXPECT_EQ(out.size(), head.size() - 3 * 7 + 30000 * 7);
  EXPECT_EQ(out.substr(out.size() - 14), "\nf59996\nf59998");
}
