// Real AutoLISP programs of others, under every set of switches: each must
// compile without a crash or a hang, and the C written for it must pass
// gcc and clang with the errors of today's compilers.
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
};

// /y in every set: top-level statements go into S::QVRSTARTUP, so the
// startup pass runs too. Separate mode needs an output name of its own,
// which the per-source file src.C would otherwise take.
const SwitchSet SwitchSets[] = {
    {"default", {}},
    {"register", {"/r"}},
    {"direct", {"/f", "/x"}},
    {"separate", {"/e", "/oprog"}},
    {"debug", {"/d", "/r"}},
    {"arx", {"/13", "/twin", "/cvc", "/r"}},
    {"sync_direct", {"/l2", "/f"}},
};

void PrintTo(const SwitchSet& set, std::ostream* os) { *os << set.name; }

class Corpus : public testing::TestWithParam<std::tuple<SwitchSet, std::string>> {};

TEST_P(Corpus, CompilesToStrictC) {
  const SwitchSet& set = std::get<0>(GetParam());
  const std::string& file = std::get<1>(GetParam());
  const std::string work = MakeScratchDir();
  ASSERT_FALSE(work.empty());
  WriteBytes(work + "/src.lsp", ReadBytes(std::string(QVR_TEST_DIR) + "/corpus/" + file));

  ProcessOptions o;
  o.program = "/usr/bin/timeout";
  o.args = {"120", QVR_BINARY};
  o.args.insert(o.args.end(), set.switches.begin(), set.switches.end());
  o.args.insert(o.args.end(), {"/y", "src"});
  o.workDir = work;
  ProcessResult r = RunProcess(o);
  ASSERT_NE(r.status, 124) << "qvr hung";
  ASSERT_TRUE(r.status == 0 || r.status == 2) << "exit " << r.status << "\n" << r.err;
  EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;

  // A run whose last form failed writes no main module; then there is nothing to check.
  const std::string main = set.name == std::string("separate") ? "prog.c" : "src.c";
  if (!ReadBytes(work + "/" + main).empty()) {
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
                         [](const testing::TestParamInfo<Corpus::ParamType>& i) {
                           std::string n = std::string(std::get<0>(i.param).name) + "_" +
                                           std::to_string(i.index) + "_" +
                                           std::get<1>(i.param);
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

} // namespace
