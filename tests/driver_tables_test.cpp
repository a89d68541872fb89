// The run-wide tables (globals, top-level references, registration records,
// the functions called and defined, the definitions of /f) keep a bounded
// memory by moving to scratch runs past a budget. Whatever the budget, a
// run writes the same files, byte for byte, and says the same.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>

#include "support/qvr_process.h"

namespace {

// Names that meet again far apart, in other letter cases, defined twice,
// called but never defined, a local *error* defined inside a function while
// a global one exists, a defun compiled twice, lambdas and top-level
// statements.
std::string Program() {
  std::string s = "(defun seterr () (setq *error* nil))\n";
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(i), back = std::to_string(i * 7 % 300);
    s += "(defun " + std::string(i % 3 ? "fn" : "Fn") + n + " (a / b)\n";
    s += "  (setq *g" + n + "* a G" + back + " (" + (i % 2 ? "Ext" : "ext") + std::to_string(i % 17) + " *g" + back + "*))\n";
    if (i % 5 == 0) s += "  (setq b (mapcar '(lambda (x) (* x a)) (list a)))\n";
    if (i > 0) s += "  (fn" + std::to_string(i - 1) + " b)\n";
    s += "  (list a b))\n";
    if (i % 10 == 0) s += "(defun dup (x) (* x " + n + "))\n(setq top" + n + " (dup " + n + "))\n";
    if (i % 100 == 0) // a defun in a loop's test is compiled twice: one direct name
      s += "(defun host" + n + " (/ k)\n  (while (progn (defun twice" + n + " (q) q) nil) (setq k 1))\n  (twice" + n + " 2))\n";
    if (i % 50 == 0)
      s += "(defun c:cmd" + n + " (/ *error*)\n  (defun *error* (m) (princ m))\n  (fn" + n +
           " 1))\n";
  }
  return s + "(dup 1)\n(fn299 2)\n";
}

struct Output {
  ProcessResult result;
  std::vector<std::string> files;
  std::vector<std::string> bytes;
};

Output Compile(const std::string& source, const std::vector<std::string>& switches,
            const char* budget) {
  const std::string dir = MakeScratchDir();
  WriteBytes(dir + "/prog.lsp", source);
  ProcessOptions o;
  o.workDir = dir;
  o.args = {"/y"};
  o.args.insert(o.args.end(), switches.begin(), switches.end());
  o.args.push_back("prog.lsp");
  if (budget) o.env = {std::string("QVR_TABLE_BUDGET=") + budget};
  Output run;
  run.result = RunProcess(o);
  run.files = ListFiles(dir);
  for (const std::string& f : run.files) run.bytes.push_back(ReadBytes(dir + "/" + f));
  RemoveTree(dir);
  return run;
}

} // namespace

TEST(RunWideTables, SameOutputWhateverTheBudget) {
  const std::string program = Program();
  const std::vector<std::vector<std::string>> switchSets = {
      {}, {"/f", "/x"}, {"/e", "/oapp"}, {"/r", "/d"}, {"/l2", "/f"}};
  for (const auto& switches : switchSets) {
    std::string label;
    for (const std::string& s : switches) label += s + " ";
    const Output reference = Compile(program, switches, nullptr);
    ASSERT_EQ(reference.result.status, 0) << label << reference.result.out;
    ASSERT_NE(reference.result.out.find("considered external"), std::string::npos);
    // A run for every record, a few records per run, and most in memory.
    for (const char* budget : {"0", "700", "20000"}) {
      const Output small = Compile(program, switches, budget);
      EXPECT_EQ(small.result.status, reference.result.status) << label << budget;
      EXPECT_EQ(small.result.out, reference.result.out) << label << budget;
      ASSERT_EQ(small.files, reference.files) << label << budget;
      for (size_t i = 0; i < small.files.size(); ++i)
        EXPECT_EQ(small.bytes[i], reference.bytes[i]) << label << budget << small.files[i];
    }
  }
}

// The programs of others, all of them one run: thousands of names.
TEST(RunWideTables, CorpusAsOneProgramWithTheSmallestBudget) {
  std::string program;
  for (const std::string& f : ListFiles(std::string(QVR_TEST_DIR) + "/corpus")) {
    std::string ext = f.size() > 4 ? f.substr(f.size() - 4) : "";
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".lsp") program += ReadBytes(std::string(QVR_TEST_DIR) + "/corpus/" + f) + "\n";
  }
  ASSERT_GT(program.size(), 1000000u);
  for (const std::vector<std::string>& switches :
       std::vector<std::vector<std::string>>{{"/f", "/x"}, {"/r"}}) {
    const Output reference = Compile(program, switches, nullptr);
    const Output small = Compile(program, switches, "0");
    EXPECT_EQ(small.result.out, reference.result.out);
    ASSERT_EQ(small.files, reference.files);
    for (size_t i = 0; i < small.files.size(); ++i)
      EXPECT_EQ(small.bytes[i], reference.bytes[i]) << small.files[i];
  }
}

// The usual (defun c:x (/ *error*) (defun *error* ...)) in every command,
// while a function declares *error* global: each inner defun asks whether
// the name is a global of the run, long after it moved out of memory.
// A pass over the moved-out names per question takes minutes here.
TEST(RunWideTables, AskingAgainAboutAMovedOutNameStaysFast) {
  std::string program = "(defun seterr () (setq *error* nil))\n";
  for (int i = 0; i < 20000; ++i) { // two function files each, within the 46,656 numbers
    const std::string n = std::to_string(i);
    program += "(defun c:cmd" + n + " (/ *error*)\n  (defun *error* (m) (princ m))\n  (setq";
    for (const char* g : {" u", " v", " w", " x", " y", " z"}) program += g + n + " 1";
    program += ")\n  (princ v" + n + "))\n";
  }
  const auto start = std::chrono::steady_clock::now();
  const Output run = Compile(program, {"/r"}, nullptr);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(run.result.status, 0);
  EXPECT_LT(seconds, 60.0);
}
