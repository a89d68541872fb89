// Real AutoLISP programs of others, under every set of switches: each must
// compile without a crash or a hang, and the C written for it must pass
// gcc and clang with the errors of today's compilers. Compiled for the Unix
// target, each must also build with the make file qvr writes and link
// against the runtime: every name the generated C uses is defined there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "support/qvr_process.h"
#include "support/strict_c.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  const fs::path root = fs::path(QVR_TEST_DIR) / "corpus";
  for (auto& e : fs::recursive_directory_iterator(root)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    if (e.is_regular_file() && ext == ".lsp") names.push_back(fs::relative(e.path(), root).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct SwitchSet {
  const char* name;
  std::vector<std::string> switches;
  bool links; // also built for the Unix target and linked
};

// /y in every set: top-level statements go into S::QVRSTARTUP, so the
// startup pass runs too. Separate mode needs an output name of its own,
// which the per-source file src.C would otherwise take.
const SwitchSet SwitchSets[] = {
    {"default", {}, true},
    {"register", {"/r"}, false},
    {"direct", {"/f", "/x"}, true},
    {"separate", {"/e", "/oprog"}, true},
    {"debug", {"/d", "/r"}, true},
    {"arx", {"/13", "/twin", "/cvc", "/r"}, false},
    {"sync_direct", {"/l2", "/f"}, true},
};

std::vector<SwitchSet> LinkedSets() {
  std::vector<SwitchSet> sets;
  for (const SwitchSet& set : SwitchSets)
    if (set.links) sets.push_back(set);
  return sets;
}

// The output name: the main module is Output.c, the make file Output.mak.
std::string Output(const SwitchSet& set) {
  return set.name == std::string("separate") ? "prog" : "src";
}

void PrintTo(const SwitchSet& set, std::ostream* os) { *os << set.name; }

using CorpusCase = std::tuple<SwitchSet, std::string>;

// Compiles the corpus file as src.lsp in a fresh directory under the set's
// switches and the extra ones; work is "" when the directory could not be made.
void CompileCase(const CorpusCase& c, const std::vector<std::string>& extra, std::string* work) {
  const SwitchSet& set = std::get<0>(c);
  *work = MakeScratchDir();
  ASSERT_FALSE(work->empty());
  WriteBytes(*work + "/src.lsp", ReadBytes(std::string(QVR_TEST_DIR) + "/corpus/" + std::get<1>(c)));

  ProcessOptions o;
  o.program = "/usr/bin/timeout";
  o.args = {"120", QVR_BINARY};
  o.args.insert(o.args.end(), extra.begin(), extra.end());
  o.args.insert(o.args.end(), set.switches.begin(), set.switches.end());
  o.args.insert(o.args.end(), {"/y", "src"});
  o.workDir = *work;
  ProcessResult r = RunProcess(o);
  ASSERT_NE(r.status, 124) << "qvr hung";
  ASSERT_TRUE(r.status == 0 || r.status == 2) << "exit " << r.status << "\n" << r.err;
  EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

std::string CaseName(const testing::TestParamInfo<CorpusCase>& i) {
  std::string n = std::string(std::get<0>(i.param).name) + "_" + std::to_string(i.index) + "_" +
                  std::get<1>(i.param);
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

class Corpus : public testing::TestWithParam<CorpusCase> {};

TEST_P(Corpus, CompilesToStrictC) {
  std::string work;
  ASSERT_NO_FATAL_FAILURE(CompileCase(GetParam(), {}, &work));
  // A run whose last form failed writes no main module; then there is nothing to check.
  if (!ReadBytes(work + "/" + Output(std::get<0>(GetParam())) + ".c").empty()) {
    const std::vector<std::string> units = CompilationUnits(work);
    for (const std::string& cc : StrictCompilers()) {
      ASSERT_FALSE(cc.empty()) << "gcc and clang are needed (tools/install-deps)";
      ProcessResult c = StrictCompile(cc, work, units);
      EXPECT_EQ(c.status, 0) << cc << ":\n" << c.err.substr(0, 4000);
    }
  }
  RemoveTree(work);
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus,
                         testing::Combine(testing::ValuesIn(SwitchSets),
                                          testing::ValuesIn(CorpusFiles())),
                         CaseName);

class CorpusLink : public testing::TestWithParam<CorpusCase> {};

// The program as a user builds it: make with the generated make file, the
// runtime's headers and libraries; objects at -O0 (make's default), no run.
TEST_P(CorpusLink, LinksAgainstRuntime) {
#ifndef QVR_RUNTIME_LIB_DIR
  GTEST_SKIP() << "no runtime in this build";
#else
  const std::string make = FindProgram("make");
  ASSERT_FALSE(make.empty()) << "make is needed (tools/install-deps)";
  std::string work;
  ASSERT_NO_FATAL_FAILURE(CompileCase(GetParam(), {"/tuni", "/ccc"}, &work));
  const std::string output = Output(std::get<0>(GetParam()));
  if (!ReadBytes(work + "/" + output + ".c").empty()) {
    ProcessOptions o;
    o.program = make;
    o.args = {"-f", output + ".mak", "QVRINC=" QVR_SOURCE_DIR "/runtime",
              "QVRLIB=" QVR_RUNTIME_LIB_DIR};
#ifdef QVR_PROGRAM_LINK
    o.args.push_back("LINK=" QVR_PROGRAM_LINK);
#endif
    o.workDir = work;
    ProcessResult m = RunProcess(o);
    EXPECT_EQ(m.status, 0) << m.out.substr(0, 4000) << m.err.substr(0, 4000);
    EXPECT_TRUE(FileExists(work + "/" + output)) << "no program written";
  }
  RemoveTree(work);
#endif
}

INSTANTIATE_TEST_SUITE_P(Files, CorpusLink,
                         testing::Combine(testing::ValuesIn(LinkedSets()),
                                          testing::ValuesIn(CorpusFiles())),
                         CaseName);

} // namespace
