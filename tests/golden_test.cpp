// Golden runs: every directory under tests/golden is one run of the real qvr,
// named by what it shows: build_ (build files), compile_ (the C written),
// driver_ (switches, sources, messages, exit status).
//
//   note            one line: the fault the case guards against
//   args            the command-line arguments, split at white space
//   stdin           optional: piped to qvr (answers, pager keys)
//   env             optional: NAME=VALUE lines (the run sees only these and PATH)
//   ini             optional: installed as qvr.ini beside a copy of qvr
//   in/             files copied into the scratch directory, the current one
//   expected/status, expected/stdout, expected/stderr
//   expected/files/ every file here must exist after the run, byte for byte
//   expected/absent optional: names that must not exist after the run
//
// The scratch directory's path is written @WORK@ in the expected texts.
// QVR_GOLDEN_UPDATE=1 rewrites expected/ from the actual run: read the diff
// before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "support/qvr_process.h"

namespace fs = std::filesystem;

static std::vector<std::string> GoldenCases() {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(std::string(QVR_TEST_DIR) + "/golden"))
    if (e.is_directory()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

static std::string Replace(std::string s, const std::string& from, const std::string& to) {
  if (from.empty()) return s;
  for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
    s.replace(p, from.size(), to);
  return s;
}

static std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

static std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> l;
  for (std::string s; std::getline(in, s);)
    if (!s.empty()) l.push_back(s);
  return l;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, Run) {
  const std::string dir = std::string(QVR_TEST_DIR) + "/golden/" + GetParam();
  const std::vector<std::string> note = Lines(ReadBytes(dir + "/note"));
  EXPECT_EQ(note.size(), 1u) << "a case says in one line of note what fault it guards against";
  SCOPED_TRACE(note.empty() ? "" : note[0]);
  const std::string work = MakeScratchDir();
  ASSERT_FALSE(work.empty());
  if (fs::exists(dir + "/in")) CopyTree(dir + "/in", work);
  std::set<std::string> inputs;
  for (auto& f : ListFiles(work)) inputs.insert(f);

  ProcessOptions o;
  o.workDir = work;
  o.args = Words(ReadBytes(dir + "/args"));
  o.stdinText = ReadBytes(dir + "/stdin");
  o.env = Lines(ReadBytes(dir + "/env"));
  for (auto& e : o.env) e = Replace(e, "@WORK@", work);
  std::string binDir;
  if (FileExists(dir + "/ini")) {
    binDir = MakeScratchDir();
    fs::copy_file(QVR_BINARY, binDir + "/qvr");
    fs::permissions(binDir + "/qvr", fs::perms::owner_all);
    WriteBytes(binDir + "/qvr.ini", ReadBytes(dir + "/ini"));
    o.program = binDir + "/qvr";
  }
  ProcessResult r = RunProcess(o);
  std::string out = Replace(r.out, work, "@WORK@");
  std::string err = Replace(r.err, work, "@WORK@");
  if (!binDir.empty()) {
    out = Replace(out, binDir, "@BIN@");
    err = Replace(err, binDir, "@BIN@");
  }

  const std::string exp = dir + "/expected";
  if (getenv("QVR_GOLDEN_UPDATE")) {
    RemoveTree(exp + "/files");
    WriteBytes(exp + "/status", std::to_string(r.status) + "\n");
    WriteBytes(exp + "/stdout", out);
    WriteBytes(exp + "/stderr", err);
    for (auto& f : ListFiles(work))
      if (!inputs.count(f)) WriteBytes(exp + "/files/" + f, ReadBytes(work + "/" + f));
  } else {
    EXPECT_EQ(std::to_string(r.status) + "\n", ReadBytes(exp + "/status"));
    EXPECT_EQ(ReadBytes(exp + "/stdout"), out);
    EXPECT_EQ(ReadBytes(exp + "/stderr"), err);
    for (auto& f : ListFiles(exp + "/files")) {
      EXPECT_TRUE(FileExists(work + "/" + f)) << "missing " << f;
      EXPECT_EQ(ReadBytes(exp + "/files/" + f), ReadBytes(work + "/" + f)) << "in " << f;
    }
    for (auto& f : Lines(ReadBytes(exp + "/absent")))
      EXPECT_FALSE(FileExists(work + "/" + f)) << "unexpected " << f;
  }
  RemoveTree(work);
  if (!binDir.empty()) RemoveTree(binDir);
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden, testing::ValuesIn(GoldenCases()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);
