// Real AutoLISP programs of others: every one must compile without a crash
// or a hang, and the C written for it must be valid C.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/qvr_process.h"

namespace fs = std::filesystem;

static std::vector<std::string> CorpusFiles() {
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

class Corpus : public testing::TestWithParam<std::string> {};

TEST_P(Corpus, CompilesToValidC) {
  const std::string work = MakeScratchDir();
  ASSERT_FALSE(work.empty());
  WriteBytes(work + "/src.lsp", ReadBytes(std::string(QVR_TEST_DIR) + "/corpus/" + GetParam()));

  // /y: top-level statements go into S::QVRSTARTUP, so the startup pass runs
  // too; /r: every function gets its registration wrapper.
  ProcessOptions o;
  o.program = "/usr/bin/timeout";
  o.args = {"120", QVR_BINARY, "/r", "/y", "src"};
  o.workDir = work;
  ProcessResult r = RunProcess(o);
  ASSERT_NE(r.status, 124) << "qvr hung";
  ASSERT_TRUE(r.status == 0 || r.status == 2) << "exit " << r.status << "\n" << r.err;
  EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;

  // A run whose last form failed writes no main module; then there is nothing to check.
  if (!ReadBytes(work + "/src.c").empty()) {
    ProcessOptions cc;
    cc.program = "/usr/bin/cc";
    cc.args = {"-fsyntax-only", "-w", "-I", std::string(QVR_TEST_DIR) + "/include", "src.c"};
    cc.workDir = work;
    ProcessResult c = RunProcess(cc);
    EXPECT_EQ(c.status, 0) << c.err.substr(0, 4000);
  }
  RemoveTree(work);
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           std::string n = std::to_string(i.index) + "_" + i.param;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });
